/*
 * Resolves a family's unit table into per-pair conversions and per-target source chains, doing the
 * costly work only on demand. The constructor checks the listed pairs and records which own-factor
 * pairs still have sizes to round. It then checks that every unlisted pair can get a size-rule
 * factor, and fixes the order in which sources are tested. conversion() fills pairs_ lazily: an
 * unlisted pair is added as an own factor over its two unit sizes, and any unsettled sizes are
 * rounded into a factor once. sourceChain() builds each target's chain once from chainOrder_
 * through converts(), which never rounds a factor.
 */
#include "quantity_family.h"

#include "number_rules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vc {
namespace {

// Whether the size rule gives a factor to every pair of units, whatever the family lists:
// every quotient of two positive sizes lies between the two extreme ones. Saves checking
// the pairs one by one when it holds.
bool sizeRuleHoldsForEveryPair(const FamilyTable& table) {
    // With no units there is no pair to check, so the rule holds trivially.
    if (table.units.empty())
        return true;
    // Both extremes start from the first unit, so the min/max loop needs no sentinel value.
    UnitSize smallest = table.units.front().size;
    UnitSize largest = smallest;
    for (const UnitItem& unit : table.units) {
        // Written as a negated comparison so that a NaN size, for which every comparison is false,
        // also fails; returning false makes the constructor check each pair on its own.
        if (!(unit.size > 0)) // not a number, zero or negative
            return false;
        smallest = std::min(smallest, unit.size);
        largest = std::max(largest, unit.size);
    }
    // Both directions are checked because source/target is largest for largest/smallest and
    // smallest for smallest/largest, and every other pair lies between. In the data size family,
    // 0.125 and 1099511627776 give 2^43 and 2^-43.
    return SizeRuleGivesFactor(table.displayDivisor, smallest, largest) &&
           SizeRuleGivesFactor(table.displayDivisor, largest, smallest);
}

} // namespace

// chains_ gets one empty slot per target; sourceChain() fills each slot on first use.
QuantityFamily::QuantityFamily(const FamilyTable& table)
    : table_(&table), chains_(table.units.size()) {
    const std::size_t count = unitCount();
    // Checks one ordered pair's sizes and throws std::invalid_argument naming the source item and
    // the family.
    const auto requireFactor = [&](std::size_t source, UnitSize sourceSize, UnitSize targetSize) {
        if (!SizeRuleGivesFactor(table.displayDivisor, sourceSize, targetSize))
            throw std::invalid_argument("no size-rule factor from " +
                                        std::string(unit(source).source.name) + " in " +
                                        std::string(name()));
    };
    // Item names resolve to unit indices here, so an unknown name throws before any pair is
    // stored.
    for (const PairRule& rule : table.pairs) {
        const std::size_t s = requireSource(rule.sourceItem);
        const std::size_t t = requireTarget(rule.targetItem);
        // conversion() answers a unit to itself without looking in pairs_, so such a rule is
        // rejected here.
        if (s == t)
            throw std::invalid_argument("a unit paired with itself in " + std::string(name()));
        // operator[] creates the entry if absent. A later rule for the same pair replaces an
        // earlier one wholesale, including clearing its unsettled sizes.
        KnownPair& pair = pairs_[pairIndex(s, t)];
        pair = {{rule.kind, rule.factor, rule.formula}, std::nullopt};
        // An own factor with both sizes zero keeps rule.factor as given. Otherwise the factor
        // comes from the sizes, checked now so that a bad table fails at start-up, but rounded
        // only on first use.
        if (rule.kind == PairKind::OwnFactor && (rule.sourceSize != 0 || rule.targetSize != 0)) {
            requireFactor(s, rule.sourceSize, rule.targetSize);
            pair.unsettled = FactorSizes{rule.sourceSize, rule.targetSize};
        }
    }
    // Only when the extremes test fails is each unlisted ordered pair checked against its units'
    // own sizes; listed pairs are skipped because they carry their own kind.
    if (!sizeRuleHoldsForEveryPair(table))
        for (std::size_t s = 0; s < count; ++s)
            for (std::size_t t = 0; t < count; ++t)
                if (s != t && !pairs_.contains(pairIndex(s, t)))
                    requireFactor(s, table.units[s].size, table.units[t].size);

    // Each name in the table's chain order must be a source item. An empty order falls back to
    // every unit in table order.
    for (const std::string_view item : table.sourceChainOrder)
        chainOrder_.push_back(requireSource(item));
    if (chainOrder_.empty())
        for (std::size_t s = 0; s < count; ++s)
            chainOrder_.push_back(s);
}

// The returned reference stays valid across later calls because pairs_ is node-based. A unit to
// itself gets a default conversion: NoConversion, factor 0.
const PairConversion& QuantityFamily::conversion(std::size_t source, std::size_t target) const {
    static const PairConversion kUnitToItself{};
    if (source == target)
        return kUnitToItself;
    // try_emplace inserts a default KnownPair only when the pair is absent; unlisted is true just
    // for that insertion.
    const auto [place, unlisted] = pairs_.try_emplace(pairIndex(source, target));
    KnownPair& pair = place->second;
    if (unlisted) {
        // An unlisted pair is always the size rule over the two units' table sizes, which the
        // constructor has already checked.
        pair.conversion.kind = PairKind::OwnFactor;
        pair.unsettled = FactorSizes{unit(source).size, unit(target).size};
    }
    // The optional is copied before reset(), so the sizes are read first. Rounding to factorDigits
    // significant digits happens once per pair.
    if (const std::optional<FactorSizes> sizes = pair.unsettled) {
        pair.conversion.factor = SizeRuleFactor(table_->displayDivisor, sizes->source,
                                                sizes->target, table_->factorDigits);
        pair.unsettled.reset();
    }
    return pair.conversion;
}

// An unlisted pair always converts, since the constructor ensured that it has a factor. A listed
// pair converts unless its kind is NoConversion. A unit never converts to itself, so no chain
// holds its own target.
bool QuantityFamily::converts(std::size_t source, std::size_t target) const {
    if (source == target)
        return false;
    const auto listed = pairs_.find(pairIndex(source, target));
    return listed == pairs_.end() || listed->second.conversion.converts();
}

// A target's chain is built once, in chainOrder_ order, and reused on every later call.
const SourceChain& QuantityFamily::sourceChain(std::size_t target) const {
    std::optional<SourceChain>& chain = chains_[target];
    if (!chain) {
        chain.emplace();
        for (const std::size_t source : chainOrder_)
            if (converts(source, target))
                chain->push_back(source);
    }
    return *chain;
}

// This is a linear scan that returns the first unit whose source item has the name. findTarget
// does the same on target names.
std::optional<std::size_t> QuantityFamily::findSource(std::string_view itemName) const {
    for (std::size_t i = 0; i < unitCount(); ++i)
        if (unit(i).source.name == itemName)
            return i;
    return std::nullopt;
}

std::optional<std::size_t> QuantityFamily::findTarget(std::string_view itemName) const {
    for (std::size_t i = 0; i < unitCount(); ++i)
        if (unit(i).target.name == itemName)
            return i;
    return std::nullopt;
}

// This is the throwing form of findSource, used only while the table is being checked.
std::size_t QuantityFamily::requireSource(std::string_view itemName) const {
    if (const auto index = findSource(itemName))
        return *index;
    throw std::invalid_argument("no source item " + std::string(itemName) + " in " +
                                std::string(name()));
}

// This is the throwing form of findTarget, used only while the table is being checked.
std::size_t QuantityFamily::requireTarget(std::string_view itemName) const {
    if (const auto index = findTarget(itemName))
        return *index;
    throw std::invalid_argument("no target item " + std::string(itemName) + " in " +
                                std::string(name()));
}

} // namespace vc
