#pragma once
// Shortcuts for table tests: one whole conversion of a window's unit items through the core.

#include "core/conversion.h"
#include "core/window_tables.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vc {

// Item texts compare whole, so a table of expected texts reads as the items themselves.
inline bool operator==(const ItemText& a, const ItemText& b) {
    return a.name == b.name && a.caption == b.caption && a.tag == b.tag && a.label == b.label;
}

inline void PrintTo(const ItemText& text, std::ostream* out) {
    *out << text.name << " \"" << text.caption << "\" Tag \"" << text.tag << "\" panel \""
         << text.label << '"';
}

} // namespace vc

namespace vc::testing {

inline constexpr std::string_view kOverflow = "<overflow>";

// Ticks the source item, types the input and chooses the target item of one window's
// family; gives the result box text, or kOverflow when nothing could be stored.
inline std::string convertText(const WindowTable& window, std::string_view sourceItem,
                               std::string_view input, std::string_view targetItem) {
    const WindowTables tables(window);
    const auto source = tables.findItem(sourceItem);
    const auto target = tables.findItem(targetItem);
    if (!source || !target || source->role != ItemRole::Source ||
        target->role != ItemRole::Target || source->family != target->family)
        return "<no such pair>";
    const QuantityFamily& family = tables.families()[source->family];
    SourceSelection selection;
    SelectSourceUnit(family, selection, source->unit);
    ResultValue result = 0;
    const auto conversion = ConvertToTargetUnit(family, selection, target->unit, result,
                                                [&] { return std::string(input); });
    return conversion.outcome == ConversionOutcome::Overflow ? std::string(kOverflow)
                                                             : conversion.resultText;
}

// The factor the core uses for one source and target item of a window.
inline double factorOf(const WindowTable& window, std::string_view sourceItem,
                       std::string_view targetItem) {
    const WindowTables tables(window);
    const auto source = tables.findItem(sourceItem);
    const auto target = tables.findItem(targetItem);
    return tables.families()[source->family].conversion(source->unit, target->unit).factor;
}

// The texts of a window's unit item by its name; all empty when the window has none.
inline ItemText itemTextOf(const WindowTable& window, std::string_view itemName) {
    const WindowTables tables(window);
    const auto ref = tables.findItem(itemName);
    if (!ref)
        return {};
    const UnitItem& unit = tables.families()[ref->family].unit(ref->unit);
    return ref->role == ItemRole::Source ? unit.source : unit.target;
}

// One row of a window's table of worked conversions.
struct ConversionCase {
    const char* source;
    std::string input;
    const char* target;
    std::string_view shown;
};

inline void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << c.input << ' ' << c.source << " to " << c.target;
}

inline std::string convertText(const WindowTable& window, const ConversionCase& c) {
    return convertText(window, c.source, c.input, c.target);
}

// A window's families with their ticks and ResultValue variables, clicked by item name as
// its menus would be: a source item gives its panel text, a target item the result box
// text (kOverflow when nothing could be stored), reading `input` as the input box.
class WindowSession {
public:
    explicit WindowSession(const WindowTable& window)
        : tables_(window), results_(window.resultValueCount, 0.0f),
          selections_(tables_.families().size()) {}

    std::string click(std::string_view item) {
        const UnitRef ref = tables_.findItem(item).value();
        const QuantityFamily& family = tables_.families()[ref.family];
        if (ref.role == ItemRole::Source)
            return std::string(SelectSourceUnit(family, selections_[ref.family], ref.unit));
        const auto conversion =
            ConvertToTargetUnit(family, selections_[ref.family], ref.unit,
                                results_.at(family.resultSlot()), [this] { return input; });
        return conversion.outcome == ConversionOutcome::Overflow ? std::string(kOverflow)
                                                                 : conversion.resultText;
    }

    std::string input;

private:
    WindowTables tables_;
    std::vector<ResultValue> results_;
    std::vector<SourceSelection> selections_;
};

} // namespace vc::testing
