/*
 * Builds the menu trees from the window's tables and keeps, for each family, its unit actions by
 * unit index beside a SourceSelection. A source click updates the selection, redraws ticks and
 * greying, and labels the source panel. A target click converts into the family's result slot and
 * shows the label, then either the result or the overflow reaction.
 */
#include "family_menus.h"

#include "panel_3d.h"
#include "qt_text.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <utility>

namespace vc {

FamilyMenus::FamilyMenus(QMenuBar& bar, const WindowTables& tables,
                         std::vector<ResultValue>& results, ConversionControls controls,
                         OverflowReaction onOverflow)
    : tables_(tables), results_(results), controls_(controls), onOverflow_(std::move(onOverflow)),
      families_(tables.families().size()) {
    for (std::size_t f = 0; f < families_.size(); ++f) {
        // Slots stay null until a menu entry supplies the unit's action, and showSelection skips
        // null slots.
        families_[f].sources.resize(tables.families()[f].unitCount());
        families_[f].targets.resize(tables.families()[f].unitCount());
    }
    for (const MenuTree& tree : tables.table().menuBar)
        addMenuTree(bar, tree);
}

// The entries are flat with their levels; the menu open at each level takes the entries
// one level deeper that follow it. WindowTables has checked the shape at start-up: every
// entry has its menu open, only submenus stand on the bar, and every unit entry names an
// item of the window's families.
void FamilyMenus::addMenuTree(QMenuBar& bar, const MenuTree& tree) {
    std::vector<QMenu*> open; // open[level - 1] holds the entries of that level
    for (const MenuEntry& entry : tree) {
        const auto depth = static_cast<std::size_t>(entry.level);
        // A shallower entry closes the deeper menus: a level-2 entry after level-3 entries keeps
        // only open[0] and joins that menu.
        open.resize(depth - 1);
        QMenu* holder = depth > 1 ? open[depth - 2] : nullptr;
        switch (entry.kind) {
        case MenuKind::Submenu: {
            QMenu* menu = holder ? holder->addMenu(toQString(entry.caption))
                                 : bar.addMenu(toQString(entry.caption));
            menu->setObjectName(toQString(entry.name));
            menu->menuAction()->setObjectName(toQString(entry.name));
            // A submenu at level n becomes open[n - 1] for the entries that follow it.
            open.push_back(menu);
            break;
        }
        case MenuKind::Separator:
            holder->addSeparator()->setObjectName(toQString(entry.name));
            break;
        case MenuKind::UnitEntry:
            holder->addAction(makeUnitAction(entry, holder));
            break;
        }
    }
}

QAction* FamilyMenus::makeUnitAction(const MenuEntry& entry, QObject* parent) {
    const UnitRef unit = *tables_.findItem(entry.name);
    const UnitItem& item = tables_.families()[unit.family].unit(unit.unit);
    const bool isSource = unit.role == ItemRole::Source;
    auto* action =
        new QAction(toQString(isSource ? item.source.caption : item.target.caption), parent);
    action->setObjectName(toQString(entry.name));
    FamilyItems& items = families_[unit.family];
    if (isSource) {
        // Only source items are checkable; targets show their state by being enabled or greyed.
        action->setCheckable(true);
        items.sources[unit.unit] = action;
        QObject::connect(action, &QAction::triggered, [this, unit] { clickSource(unit); });
    } else {
        items.targets[unit.unit] = action;
        QObject::connect(action, &QAction::triggered, [this, unit] { clickTarget(unit); });
    }
    return action;
}

void FamilyMenus::clickSource(const UnitRef& unit) {
    FamilyItems& items = families_[unit.family];
    const UnitLabel label =
        SelectSourceUnit(tables_.families()[unit.family], items.selection, unit.unit);
    // The ticks and greying are redrawn from the selection as SelectSourceUnit left it.
    showSelection(items);
    controls_.sourcePanel->setText(toQString(label));
}

void FamilyMenus::clickTarget(const UnitRef& unit) {
    const QuantityFamily& family = tables_.families()[unit.family];
    const TargetConversion conversion = ConvertToTargetUnit(
        family, families_[unit.family].selection, unit.unit, results_[family.resultSlot()],
        [this] { return controls_.input->toPlainText().toStdString(); });
    controls_.targetPanel->setText(toQString(conversion.targetLabel));
    // On overflow the target label has already changed, but the result box keeps its old text.
    if (conversion.outcome == ConversionOutcome::Overflow) {
        onOverflow_();
        return;
    }
    controls_.result->setPlainText(QString::fromStdString(conversion.resultText));
}

// The ticks and greyed items are the selection's picture and nothing else sets them.
void FamilyMenus::showSelection(const FamilyItems& items) const {
    // sources and targets were both sized to the unit count, so u indexes both.
    for (std::size_t u = 0; u < items.sources.size(); ++u) {
        if (items.sources[u])
            items.sources[u]->setChecked(items.selection.isSourceTicked(u));
        if (items.targets[u])
            items.targets[u]->setEnabled(items.selection.isTargetEnabled(u));
    }
}

} // namespace vc
