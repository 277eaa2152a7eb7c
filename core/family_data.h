#pragma once
// The tables that describe a category window's families, written once as constant data
// by each window's folder under families/ and turned into working QuantityFamily objects
// by the core. Nothing here has behaviour; names are kept exactly as the windows use them.

#include <cstddef>
#include <span>
#include <string_view>

namespace vc {

using UnitLabel = std::string_view;
using UnitSize = double;
using ConversionFactor = double;
using ResultValue = float;
using DisplayDivisor = float;

// One menu item of a unit: its control name, caption, Tag (design data only, read by
// nothing) and the panel text that its Click shows.
struct ItemText {
    std::string_view name;
    std::string_view caption;
    std::string_view tag;
    UnitLabel label;
};

// One unit of a family: its source item, its target item and its size in the family's
// base unit. Families converted by formulas leave the size at 0.
struct UnitItem {
    ItemText source;
    ItemText target;
    UnitSize size = 0;
};

// A formula of the input value, for the families that convert by formulas.
using ConversionFormula = double (*)(double);

enum class PairKind { OwnFactor, NoConversion, Formula };

// A source and target pair that departs from the size rule, named by its two items.
struct PairRule {
    std::string_view sourceItem;
    std::string_view targetItem;
    PairKind kind = PairKind::OwnFactor;
    ConversionFactor factor = 0;
    ConversionFormula formula = nullptr;
    // For a factor given as the size rule over sizes of its own (factor left 0): the two
    // sizes that stand in for the units' sizes.
    UnitSize sourceSize = 0;
    UnitSize targetSize = 0;
};

constexpr PairRule ownFactor(std::string_view source, std::string_view target,
                             ConversionFactor factor) {
    return {source, target, PairKind::OwnFactor, factor, nullptr};
}
// The size rule, held to the family's digits, over sizes of the pair's own.
constexpr PairRule ownSizes(std::string_view source, std::string_view target, UnitSize sourceSize,
                            UnitSize targetSize) {
    return {source, target, PairKind::OwnFactor, 0, nullptr, sourceSize, targetSize};
}
constexpr PairRule noConversion(std::string_view source, std::string_view target) {
    return {source, target, PairKind::NoConversion, 0, nullptr};
}
constexpr PairRule formula(std::string_view source, std::string_view target, ConversionFormula fn) {
    return {source, target, PairKind::Formula, 0, fn};
}

// Everything the core needs to know of one family.
struct FamilyTable {
    std::string_view name; // for tests and diagnostics, e.g. "length"
    std::span<const UnitItem>
        units; // as the family lists them; the menu trees give the order shown
    std::span<const PairRule> pairs; // every pair not following the size rule
    // Source items in the order a target tests them; empty means the unit order.
    std::span<const std::string_view> sourceChainOrder = {};
    std::size_t resultSlot = 0; // which of the window's ResultValue variables
    DisplayDivisor displayDivisor = 100;
    // Size-rule factors are held as literals of this many significant digits;
    // 0 keeps the full double quotient.
    int factorDigits = 15;
};

// The family menus of a window, written flat as the designer lists them: each entry
// carries its nesting level (1 = a top menu of the menu bar), and a Submenu's children
// are the entries that follow it at a deeper level.
enum class MenuKind { Submenu, Separator, UnitEntry };

struct MenuEntry {
    int level;
    MenuKind kind;
    std::string_view name;    // control name; for a UnitEntry, the item's name in a unit table
    std::string_view caption; // unused for a UnitEntry (the unit table holds it)
    std::string_view tag;
};

constexpr MenuEntry submenu(int level, std::string_view name, std::string_view caption,
                            std::string_view tag = {}) {
    return {level, MenuKind::Submenu, name, caption, tag};
}
constexpr MenuEntry separator(int level, std::string_view name) {
    return {level, MenuKind::Separator, name, "-", {}};
}
constexpr MenuEntry unitEntry(int level, std::string_view itemName) {
    return {level, MenuKind::UnitEntry, itemName, {}, {}};
}

using MenuTree = std::span<const MenuEntry>; // one top menu (level 1) and all it holds

// The families of one category window and the menus that reach them.
struct WindowTable {
    std::string_view windowName; // e.g. "frmLength"
    std::span<const FamilyTable* const> families;
    std::span<const MenuTree> menuBar; // the family menus, left to right
    std::size_t resultValueCount = 0;
};

} // namespace vc
