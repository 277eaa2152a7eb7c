#pragma once
// A family ready to convert: its unit table with every pair resolved to a factor, a
// formula or no conversion, and each target's source chain. A size-rule factor is worked
// out on the pair's first use, so that building a family rounds no factor.

#include "family_data.h"

#include <optional>
#include <string_view>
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
    const SourceChain& sourceChain(std::size_t target) const { return chains_[target]; }

    std::optional<std::size_t> findSource(std::string_view itemName) const;
    std::optional<std::size_t> findTarget(std::string_view itemName) const;

private:
    std::size_t requireSource(std::string_view itemName) const;
    std::size_t requireTarget(std::string_view itemName) const;
    // Checks that the size rule gives the pair a factor; it is worked out on first use.
    void settleLater(std::size_t source, std::size_t target, UnitSize sourceSize,
                     UnitSize targetSize);

    const FamilyTable* table_;
    // Row: source, column: target. Settling a size-rule factor on first use changes nothing
    // a caller can see, hence mutable; the program has one thread, so no locking.
    mutable std::vector<PairConversion> pairs_;
    // The sizes a size-rule pair's factor is worked out from, until it is.
    struct FactorSizes {
        UnitSize source;
        UnitSize target;
    };
    mutable std::vector<std::optional<FactorSizes>> unsettled_;
    std::vector<SourceChain> chains_;
};

} // namespace vc
