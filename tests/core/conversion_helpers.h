#pragma once
// Shortcuts for table tests: one whole conversion of a window's unit items through the core.

#include "core/conversion.h"
#include "core/window_tables.h"

#include <optional>
#include <string>
#include <string_view>

namespace vc::testing {

inline constexpr std::string_view kOverflow = "<overflow>";

// Ticks the source unit, types the input and chooses the target unit of a family whose
// ResultValue starts at 0, as in a window that never converted; gives the result box text
// (" 0" when the pair has no conversion), or kOverflow when nothing could be stored.
inline std::string convertText(const QuantityFamily& family, std::size_t source,
                               std::string_view input, std::size_t target) {
    SourceSelection selection;
    SelectSourceUnit(family, selection, source);
    ResultValue result = 0;
    const auto conversion =
        ConvertToTargetUnit(family, selection, target, result, [&] { return std::string(input); });
    return conversion.outcome == ConversionOutcome::Overflow ? std::string(kOverflow)
                                                             : conversion.resultText;
}

// The same for a source and a target item named as in one window's menus (tables built
// once may serve many calls).
inline std::string convertText(const WindowTables& tables, std::string_view sourceItem,
                               std::string_view input, std::string_view targetItem) {
    const auto source = tables.findItem(sourceItem);
    const auto target = tables.findItem(targetItem);
    if (!source || !target || source->role != ItemRole::Source ||
        target->role != ItemRole::Target || source->family != target->family)
        return "<no such pair>";
    return convertText(tables.families()[source->family], source->unit, input, target->unit);
}

inline std::string convertText(const WindowTable& window, std::string_view sourceItem,
                               std::string_view input, std::string_view targetItem) {
    return convertText(WindowTables(window), sourceItem, input, targetItem);
}

// The factor the core uses for one source and target item of a window.
inline double factorOf(const WindowTable& window, std::string_view sourceItem,
                       std::string_view targetItem) {
    const WindowTables tables(window);
    const auto source = tables.findItem(sourceItem);
    const auto target = tables.findItem(targetItem);
    return tables.families()[source->family].conversion(source->unit, target->unit).factor;
}

} // namespace vc::testing
