/*
 * Builds the Edit, Options and Help menus of a category window's menu bar, giving every menu and
 * item an object name so it can be looked up. Edit items, Font and Always on Top run the caller's
 * handlers; the other items call WindowCommands. Options depends on the window's FrameSettings:
 * the Unit Categories submenu lists the other eight windows with names spelt for this window, and
 * only the Temperature window gets the Factors submenu. The lambdas hold commands and the menu bar
 * by reference, so both must outlive the menus.
 */
#include "frame_menus.h"

#include "busy_pointer.h"
#include "qt_text.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace vc {
namespace {

// The handler is copied into the connection; the action belongs to the menu.
template <class Handler>
QAction* addItem(QMenu& menu, std::string_view name, std::string_view caption, Handler handler) {
    QAction* action = menu.addAction(toQString(caption));
    action->setObjectName(toQString(name));
    QObject::connect(action, &QAction::triggered, handler);
    return action;
}

QMenu* addSubmenu(QMenu& holder, std::string_view name, std::string_view caption) {
    QMenu* menu = holder.addMenu(toQString(caption));
    menu->setObjectName(toQString(name));
    // Naming the submenu's action too lets its entry in the holder menu be found under the same
    // name as the menu itself.
    menu->menuAction()->setObjectName(toQString(name));
    return menu;
}

QMenu* addTopMenu(QMenuBar& bar, std::string_view name, std::string_view caption) {
    QMenu* menu = bar.addMenu(toQString(caption));
    menu->setObjectName(toQString(name));
    menu->menuAction()->setObjectName(toQString(name));
    return menu;
}

// The item's designed key, the one the menu shows, and the platform's other keys for the
// same command (X11's Shift+Delete, Ctrl+Insert, Shift+Insert): the boxes leave them all to
// the menu, whose commands differ from their own.
void setShortcuts(QAction& item, const QKeySequence& designed, QKeySequence::StandardKey same) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(same);
    // Removing and then prepending puts the designed key first, the one the menu shows, and lists
    // it only once even when the platform's bindings already contain it.
    keys.removeAll(designed);
    keys.prepend(designed);
    item.setShortcuts(keys);
}

void addEditMenu(QMenuBar& bar, const FrameMenuHandlers& handlers) {
    QMenu* edit = addTopMenu(bar, "mnuEdit", "&Edit");
    setShortcuts(*addItem(*edit, "mnuCut", "Cut", handlers.cut), Qt::CTRL | Qt::Key_X,
                 QKeySequence::Cut);
    setShortcuts(*addItem(*edit, "mnuCopy", "Copy", handlers.copy), Qt::CTRL | Qt::Key_C,
                 QKeySequence::Copy);
    setShortcuts(*addItem(*edit, "mnuPaste", "Paste", handlers.paste), Qt::CTRL | Qt::Key_V,
                 QKeySequence::Paste);
}

// The weather charts of the force, pressure and temperature window.
void addFactorsMenu(QMenu& options, WindowCommands& commands) {
    struct ChartEntry {
        std::string_view name;
        std::string_view caption;
        WeatherChart chart;
    };
    static constexpr std::array kCharts{
        ChartEntry{"mnuDewPoint", "Dew Point", WeatherChart::DewPoint},
        ChartEntry{"mnuHeatIndex", "Heat Index", WeatherChart::HeatIndex},
        ChartEntry{"mnuWindChill", "Wind Chill", WeatherChart::WindChill},
    };
    QMenu* factors = addSubmenu(options, "mnuFactors", "&Factors");
    for (const ChartEntry& entry : kCharts)
        addItem(*factors, entry.name, entry.caption, [&commands, chart = entry.chart] {
            // The busy pointer lives until ShowWeatherChart returns.
            BusyPointer busy;
            commands.ShowWeatherChart(chart);
        });
    // Together with the separator before Factors, this encloses the submenu; other windows get a
    // single separator there.
    options.addSeparator();
}

void addOptionsMenu(QMenuBar& bar, const FrameSettings& settings, WindowCommands& commands,
                    const FrameMenuHandlers& handlers) {
    QMenu* options = addTopMenu(bar, "mnuOptions", "&Options");
    QMenu* categories = addSubmenu(*options, "mnuUnitCategories", "&Unit Categories");
    // Always eight entries, in submenu order, the window's own category left out.
    for (const UnitCategoryEntry& entry : unitCategoryEntries(settings.id))
        addItem(*categories, entry.name, entry.caption,
                [&commands, target = entry.target] { commands.ShowCategoryWindow(target); });
    options->addSeparator();
    if (settings.id == CategoryId::Temperature)
        addFactorsMenu(*options, commands);
    addItem(*options, "mnuFont", "&Font", handlers.chooseFont);
    options->addSeparator();
    // The caption differs between windows only in the case of one letter.
    addItem(*options, "mnuShow", settings.showToolbarCaption,
            [&commands] { commands.ShowLauncherToolbar(); });
    options->addSeparator();
    addItem(*options, settings.exitName, settings.exitCaption,
            [&commands] { commands.ExitProgram(); });
}

void addHelpMenu(QMenuBar& bar, const FrameSettings& settings, WindowCommands& commands,
                 const FrameMenuHandlers& handlers) {
    QMenu* help = addTopMenu(bar, "mnuHelp", "&Help");
    // The notice is parented to the window that holds the menu bar.
    addItem(*help, "mnuContents", "Contents",
            [&commands, &bar] { commands.HelpNotice(bar.window()); });
    help->addSeparator();
    addItem(*help, settings.aboutName, "About Velquin",
            [&commands] { commands.ShowAboutWindow(); });
    help->addSeparator();
    // A checkable action passes its new ticked state to alwaysOnTop through triggered(bool).
    QAction* always =
        addItem(*help, settings.alwaysName, settings.alwaysCaption, handlers.alwaysOnTop);
    always->setCheckable(true);
}

} // namespace

void addFrameMenus(QMenuBar& bar, const FrameSettings& settings, WindowCommands& commands,
                   const FrameMenuHandlers& handlers) {
    // Calls run in the menus' order on the bar, after any menus the bar already holds.
    addEditMenu(bar, handlers);
    addOptionsMenu(bar, settings, commands, handlers);
    addHelpMenu(bar, settings, commands, handlers);
}

} // namespace vc
