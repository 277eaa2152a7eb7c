/*
 * Carries out the unit items' two actions. A source click records the ticked unit. A target click
 * converts the input from that source through the family's conversion, stores it into the family's
 * result and formats it for display.
 */
#include "conversion.h"

#include "number_rules.h"

namespace vc {

UnitLabel SelectSourceUnit(const QuantityFamily& family, SourceSelection& selection,
                           std::size_t unit) {
    selection.tick(unit);
    return family.unit(unit).source.label;
}

TargetConversion ConvertToTargetUnit(const QuantityFamily& family, const SourceSelection& selection,
                                     std::size_t target, ResultValue& result,
                                     const InputReader& readInput) {
    TargetConversion conversion{
        family.unit(target).target.label, ConversionOutcome::Unconverted, {}};
    // Only the ticked source in the target's chain converts, and the loop stops after it. So
    // readInput is called at most once, and not at all when no source in the chain is ticked.
    for (const std::size_t source : family.sourceChain(target)) {
        if (!selection.isSourceTicked(source))
            continue;
        const double product =
            family.conversion(source, target).apply(ReadInputNumber(readInput()));
        if (!StoreResultValue(product, result)) {
            conversion.outcome = ConversionOutcome::Overflow;
            return conversion;
        }
        conversion.outcome = ConversionOutcome::Converted;
        break;
    }
    // An Unconverted outcome still formats, showing the kept result again. Overflow has already
    // returned with no text.
    conversion.resultText = FormatResultText(result, family.displayDivisor());
    return conversion;
}

} // namespace vc
