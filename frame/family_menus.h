#pragma once
// The family menus of a category window, built from the window's tables alone, and the
// clicks of their unit items, which drive the conversion core and show what it returns.

#include "core/conversion.h"
#include "core/window_tables.h"

#include <QString>

#include <functional>
#include <vector>

class QAction;
class QObject;
class QMenuBar;
class QPlainTextEdit;

namespace vc {

class Panel3D;

// The controls a unit item's click reads and writes.
struct ConversionControls {
    Panel3D* sourcePanel;   // Label2
    Panel3D* targetPanel;   // Label3
    QPlainTextEdit* input;  // Text1
    QPlainTextEdit* result; // Text2
};

class FamilyMenus {
public:
    using OverflowReaction = std::function<void()>;

    // Adds the family menus to the bar, left to right as the tables list them. The
    // results are the window's ResultValue variables, which outlive the menus.
    FamilyMenus(QMenuBar& bar, const WindowTables& tables, std::vector<ResultValue>& results,
                ConversionControls controls, OverflowReaction onOverflow);

    void clickSource(const UnitRef& unit);
    void clickTarget(const UnitRef& unit);

private:
    struct FamilyItems {
        SourceSelection selection;
        std::vector<QAction*> sources;
        std::vector<QAction*> targets;
    };

    void addMenuTree(QMenuBar& bar, const MenuTree& tree);
    QAction* makeUnitAction(const MenuEntry& entry, QObject* parent);
    void showSelection(const FamilyItems& items) const;

    const WindowTables& tables_;
    std::vector<ResultValue>& results_;
    ConversionControls controls_;
    OverflowReaction onOverflow_;
    std::vector<FamilyItems> families_;
};

} // namespace vc
