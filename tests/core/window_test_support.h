#pragma once
// What the window table tests share: a worked example and a held factor with readable
// names and the suites that check them, the texts of an item found by name, the outline of
// a menu tree, the unit entries of a submenu, and a session that drives a window's
// families the way its menus do, alone or through a run of menu choices.

#include "conversion_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vc::testing {

// The source item, the input box text, the target item and the result box text expected.
struct ConversionCase {
    const char* source;
    std::string input;
    const char* target;
    std::string_view shown;
};

inline void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << c.input << ' ' << c.source << " to " << c.target;
}

// Each window's test derives its own suite from this one and names its window.
class WindowConversionTest : public ::testing::TestWithParam<ConversionCase> {
protected:
    void expectShown(const WindowTable& window) const {
        const ConversionCase& c = GetParam();
        EXPECT_EQ(convertText(window, c.source, c.input, c.target), c.shown)
            << c.input << ' ' << c.source << " to " << c.target;
    }
};

// A source item, a target item and the factor the window holds for them, compared bit for bit.
struct FactorCase {
    const char* source;
    const char* target;
    double factor;
};

inline void PrintTo(const FactorCase& c, std::ostream* out) {
    *out << c.source << " to " << c.target;
}

// Each window's test derives its own suite from this one and names its window.
class WindowFactorTest : public ::testing::TestWithParam<FactorCase> {
protected:
    void expectFactor(const WindowTable& window) const {
        const FactorCase& c = GetParam();
        EXPECT_EQ(factorOf(window, c.source, c.target), c.factor) << c.source << " to " << c.target;
    }
};

// The caption, Tag and panel text of a source or target item; null when there is none.
inline const ItemText* findItemText(const WindowTables& tables, std::string_view item) {
    const auto ref = tables.findItem(item);
    if (!ref)
        return nullptr;
    const UnitItem& unit = tables.families()[ref->family].unit(ref->unit);
    return ref->role == ItemRole::Source ? &unit.source : &unit.target;
}

// Each item, found by its name, carries exactly the caption, Tag and panel text given.
inline void expectItemTexts(const WindowTable& window, std::initializer_list<ItemText> expected) {
    const WindowTables tables(window);
    for (const ItemText& e : expected) {
        const ItemText* text = findItemText(tables, e.name);
        ASSERT_NE(text, nullptr) << e.name;
        EXPECT_EQ(text->caption, e.caption) << e.name;
        EXPECT_EQ(text->tag, e.tag) << e.name;
        EXPECT_EQ(text->label, e.label) << e.name;
    }
}

// The submenus and separators of a menu tree, one line each as "level name caption|tag";
// unit entries are left out.
inline std::vector<std::string> menuOutline(const MenuTree& tree) {
    std::vector<std::string> lines;
    for (const MenuEntry& entry : tree)
        if (entry.kind != MenuKind::UnitEntry)
            lines.push_back(std::to_string(entry.level) + ' ' + std::string(entry.name) + ' ' +
                            std::string(entry.caption) + '|' + std::string(entry.tag));
    return lines;
}

// The unit entries directly under one submenu of a window's menu bar, in menu order.
inline std::vector<std::string> submenuUnitEntries(const WindowTable& window,
                                                   std::string_view submenuName) {
    for (const MenuTree& tree : window.menuBar) {
        const auto start = std::find_if(tree.begin(), tree.end(),
                                        [&](const MenuEntry& e) { return e.name == submenuName; });
        if (start == tree.end())
            continue;
        std::vector<std::string> names;
        for (auto it = start + 1; it != tree.end() && it->level > start->level; ++it)
            if (it->level == start->level + 1 && it->kind == MenuKind::UnitEntry)
                names.emplace_back(it->name);
        return names;
    }
    return {};
}

// One window's families with a selection each, its ResultValue variables and its input box.
class WindowSession {
public:
    explicit WindowSession(const WindowTable& window)
        : tables_(window), selections_(tables_.families().size()),
          results_(tables_.resultValueCount(), 0.0f) {}

    const WindowTables& tables() const { return tables_; }
    void type(std::string text) { input_ = std::move(text); }

    // A source item gives its panel text, a target item the result box text (empty when
    // the product lay beyond the single range).
    std::string choose(std::string_view item) {
        const UnitRef ref = tables_.findItem(item).value();
        const QuantityFamily& family = tables_.families()[ref.family];
        if (ref.role == ItemRole::Source)
            return std::string(SelectSourceUnit(family, selections_[ref.family], ref.unit));
        return ConvertToTargetUnit(family, selections_[ref.family], ref.unit,
                                   results_.at(family.resultSlot()), [this] { return input_; })
            .resultText;
    }

    // Closing and showing the window again: every tick goes, the results stay.
    void reopen() { selections_.assign(selections_.size(), SourceSelection{}); }

private:
    WindowTables tables_;
    std::vector<SourceSelection> selections_;
    std::vector<ResultValue> results_;
    std::string input_;
};

// A run of menu choices on a fresh window: for each, the input box text at that moment,
// the item chosen and what the session gives back (a source's panel text, a target's
// result box text).
struct Choice {
    std::string_view input;
    std::string_view item;
    std::string_view gives;
};

struct ChoiceRun {
    const char* name;
    std::vector<Choice> choices;
};

inline void PrintTo(const ChoiceRun& run, std::ostream* out) {
    *out << run.name;
}

inline void expectChoiceRun(const WindowTable& window, const ChoiceRun& run) {
    WindowSession session(window);
    for (const Choice& choice : run.choices) {
        session.type(std::string(choice.input));
        EXPECT_EQ(session.choose(choice.item), choice.gives) << run.name << ": " << choice.item;
    }
}

} // namespace vc::testing
