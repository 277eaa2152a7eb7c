#pragma once
// The two rules every unit item follows: choosing a source unit and choosing a target.

#include "quantity_family.h"

#include <functional>
#include <optional>
#include <string>

namespace vc {

// Which source unit of one family is ticked; the target item of that unit is disabled.
class SourceSelection {
public:
    std::optional<std::size_t> ticked() const { return ticked_; }
    bool isSourceTicked(std::size_t unit) const { return ticked_ == unit; }
    bool isTargetEnabled(std::size_t unit) const { return ticked_ != unit; }
    void tick(std::size_t unit) { ticked_ = unit; }

private:
    std::optional<std::size_t> ticked_;
};

// Ticks the unit as the family's source and gives the text for the source panel.
UnitLabel SelectSourceUnit(const QuantityFamily& family, SourceSelection& selection,
                           std::size_t unit);

enum class ConversionOutcome {
    Converted,   // a new result was stored and is shown
    Unconverted, // no usable source: the kept result is shown again
    Overflow,    // the product lies beyond the single range: nothing stored or shown
};

struct TargetConversion {
    UnitLabel targetLabel; // for the target panel, whatever the outcome
    ConversionOutcome outcome;
    std::string resultText; // for the result box; empty on Overflow
};

using InputReader = std::function<std::string()>;

// Converts the input (read through readInput, only when a source is ticked) into the
// target unit, storing into result, which is the family's ResultValue.
TargetConversion ConvertToTargetUnit(const QuantityFamily& family, const SourceSelection& selection,
                                     std::size_t target, ResultValue& result,
                                     const InputReader& readInput);

} // namespace vc
