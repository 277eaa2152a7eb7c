#pragma once
// A family ready to convert: its unit table with every pair resolved to a factor, a
// formula or no conversion, and each target's source chain. Building a family checks its
// table and keeps only the pairs it lists; a size-rule factor is worked out, and a source
// chain put together, on first use, so that building all the windows' families at start-up
// rounds no factor and fills no pair table.

#include "family_data.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vc {

// How one source converts into one target.
struct PairConversion {
    PairKind kind = PairKind::NoConversion;
    ConversionFactor factor = 0;
    ConversionFormula formula = nullptr;

    bool converts() const { return kind != PairKind::NoConversion; }
    double apply(double input) const {
        return kind == PairKind::Formula ? formula(input) : input * factor;
    }
};

// The source units a target converts from, in the order the target tests them.
using SourceChain = std::vector<std::size_t>;

class QuantityFamily {
public:
    // Throws std::invalid_argument when the table names an item it does not hold.
    explicit QuantityFamily(const FamilyTable& table);

    std::string_view name() const { return table_->name; }
    std::size_t unitCount() const { return table_->units.size(); }
    const UnitItem& unit(std::size_t index) const { return table_->units[index]; }
    std::size_t resultSlot() const { return table_->resultSlot; }
    DisplayDivisor displayDivisor() const { return table_->displayDivisor; }

    const PairConversion& conversion(std::size_t source, std::size_t target) const;
    const SourceChain& sourceChain(std::size_t target) const;

    std::optional<std::size_t> findSource(std::string_view itemName) const;
    std::optional<std::size_t> findTarget(std::string_view itemName) const;

private:
    std::size_t requireSource(std::string_view itemName) const;
    std::size_t requireTarget(std::string_view itemName) const;
    std::size_t pairIndex(std::size_t source, std::size_t target) const {
        return source * unitCount() + target;
    }
    // Whether the source converts into the target, without working out a factor.
    bool converts(std::size_t source, std::size_t target) const;

    // A pair as far as it is known: a factor given as the size rule over sizes of the
    // pair's own stays unsettled until the pair's first use.
    struct FactorSizes {
        UnitSize source;
        UnitSize target;
    };
    struct KnownPair {
        PairConversion conversion;
        std::optional<FactorSizes> unsettled;
    };

    const FamilyTable* table_;
    std::vector<std::size_t> chainOrder_; // every source, in the order a target tests them
    // Filled on first use, which changes nothing a caller can see, hence mutable; the
    // program has one thread, so no locking. Node-based, so references stay valid.
    mutable std::unordered_map<std::size_t, KnownPair> pairs_; // listed pairs, then used ones
    mutable std::vector<std::optional<SourceChain>> chains_;   // by target
};

} // namespace vc
