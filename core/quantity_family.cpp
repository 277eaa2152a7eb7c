#include "quantity_family.h"

#include "number_rules.h"

#include <stdexcept>
#include <string>

namespace vc {

QuantityFamily::QuantityFamily(const FamilyTable& table)
    : table_(&table), pairs_(table.units.size() * table.units.size()), unsettled_(pairs_.size()),
      chains_(table.units.size()) {
    const std::size_t count = unitCount();
    std::vector<bool> listed(pairs_.size(), false);
    for (const PairRule& rule : table.pairs) {
        const std::size_t s = requireSource(rule.sourceItem);
        const std::size_t t = requireTarget(rule.targetItem);
        if (s == t)
            throw std::invalid_argument("a unit paired with itself in " + std::string(name()));
        pairs_[s * count + t] = {rule.kind, rule.factor, rule.formula};
        listed[s * count + t] = true;
        if (rule.kind == PairKind::OwnFactor && (rule.sourceSize != 0 || rule.targetSize != 0))
            settleLater(s, t, rule.sourceSize, rule.targetSize);
    }
    for (std::size_t s = 0; s < count; ++s) {
        for (std::size_t t = 0; t < count; ++t) {
            if (s == t || listed[s * count + t])
                continue;
            pairs_[s * count + t] = {PairKind::OwnFactor, 0, nullptr};
            settleLater(s, t, table.units[s].size, table.units[t].size);
        }
    }

    std::vector<std::size_t> order;
    for (const std::string_view item : table.sourceChainOrder)
        order.push_back(requireSource(item));
    if (order.empty())
        for (std::size_t s = 0; s < count; ++s)
            order.push_back(s);
    for (std::size_t t = 0; t < count; ++t) {
        chains_[t].reserve(order.size());
        for (const std::size_t s : order)
            if (s != t && pairs_[s * count + t].converts())
                chains_[t].push_back(s);
    }
}

void QuantityFamily::settleLater(std::size_t source, std::size_t target, UnitSize sourceSize,
                                 UnitSize targetSize) {
    if (!SizeRuleGivesFactor(table_->displayDivisor, sourceSize, targetSize))
        throw std::invalid_argument("no size-rule factor from " +
                                    std::string(unit(source).source.name) + " in " +
                                    std::string(name()));
    unsettled_[source * unitCount() + target] = FactorSizes{sourceSize, targetSize};
}

const PairConversion& QuantityFamily::conversion(std::size_t source, std::size_t target) const {
    const std::size_t pair = source * unitCount() + target;
    if (const std::optional<FactorSizes> sizes = unsettled_[pair]) {
        pairs_[pair].factor = SizeRuleFactor(table_->displayDivisor, sizes->source, sizes->target,
                                             table_->factorDigits);
        unsettled_[pair].reset();
    }
    return pairs_[pair];
}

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

std::size_t QuantityFamily::requireSource(std::string_view itemName) const {
    if (const auto index = findSource(itemName))
        return *index;
    throw std::invalid_argument("no source item " + std::string(itemName) + " in " +
                                std::string(name()));
}

std::size_t QuantityFamily::requireTarget(std::string_view itemName) const {
    if (const auto index = findTarget(itemName))
        return *index;
    throw std::invalid_argument("no target item " + std::string(itemName) + " in " +
                                std::string(name()));
}

} // namespace vc
