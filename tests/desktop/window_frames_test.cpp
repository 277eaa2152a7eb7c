// Each window on the desktop as the window manager sees it on its first show: where its
// outer frame stands, what its caption bar asks for, whether it has a taskbar button.

#include "frame/twips.h"
#include "frame/window_placement.h"
#include "tests/desktop/desktop_session.h"
#include "tests/desktop/desktop_windows.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <functional>
#include <memory>

namespace vc::desktop {
namespace {

// Motif hint bits as the window manager reads them.
constexpr std::uint32_t kHintFunctions = 1u << 0, kHintDecorations = 1u << 1;
// Function bits of the Motif hints; a caption-bar window must have all four of resize, minimise,
// maximise and close cleared, checked as one masked value against 0.
constexpr std::uint32_t kFunctionResize = 1u << 1, kFunctionMinimise = 1u << 3,
                        kFunctionMaximise = 1u << 4, kFunctionClose = 1u << 5;
// Decoration bits; a caption-bar window must ask for exactly border and title (bit 1 and bit 3, so
// 2 | 8 = 10), and a frameless one for none at all.
constexpr std::uint32_t kDecorationBorder = 1u << 1, kDecorationResizeHandle = 1u << 2,
                        kDecorationTitle = 1u << 3, kDecorationMenu = 1u << 4,
                        kDecorationMinimise = 1u << 5, kDecorationMaximise = 1u << 6;

// One row of firstShow: how to show one window and how the window manager must then see it.
struct WindowCase {
    const char* name;
    // Runs the user's command for the window and gives its form, or nullptr when no such form
    // appears; firstShow runs it twice and expects the same form both times.
    std::function<QWidget*(WindowSet&)> show;
    // Gives the outer frame's corner from the screen and window sizes in twips; it is compared
    // through OuterCorner with the frame the window manager reports.
    Placement placement;
    // Whether the window manager frames the window and draws a title; otherwise it has no frame
    // extents and zero decorations.
    bool captionBar;
    // Whether the window is listed on the taskbar: when false, both the skip-taskbar and the
    // skip-pager states must be set.
    bool taskbarButton;
};

QWidget* showCategory(WindowSet& windows, CategoryId id) {
    windows.ShowCategoryWindow(id);
    return windows.category(id).form();
}

// The chart's form is found by name among the visible top-level widgets after the show, so a
// hidden form of the same name is passed over.
QWidget* showChart(WindowSet& windows, WeatherChart chart, const char* name) {
    windows.ShowWeatherChart(chart);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    return nullptr;
}

// The About window's Load moves it twice; the second move decides.
TwipPoint placeAbout(TwipSize screen, TwipSize window) {
    return PlaceAboutWindow(screen, window);
}

// Each row's name must equal its form's objectName, which firstShow checks before anything else.
const std::array<WindowCase, 14> kWindows{{
    {"frmFloatIngToolBar",
     [](WindowSet& w) -> QWidget* {
         w.ShowLauncherToolbar();
         return w.launcher();
     },
     PlaceFormTopCenter, true, true},
    {"frmLength", [](WindowSet& w) { return showCategory(w, CategoryId::Length); },
     PlaceFormCentered, false, true},
    {"frmSquare", [](WindowSet& w) { return showCategory(w, CategoryId::Square); },
     PlaceFormCentered, false, false},
    {"frmWeight", [](WindowSet& w) { return showCategory(w, CategoryId::Weight); },
     PlaceFormCentered, true, true},
    {"frmElectric", [](WindowSet& w) { return showCategory(w, CategoryId::Electric); },
     PlaceFormCentered, false, false},
    {"frmTemperature", [](WindowSet& w) { return showCategory(w, CategoryId::Temperature); },
     PlaceFormCentered, false, false},
    {"frmLiquid", [](WindowSet& w) { return showCategory(w, CategoryId::Liquid); },
     PlaceFormCentered, false, false},
    {"frmTime_Vel", [](WindowSet& w) { return showCategory(w, CategoryId::TimeVel); },
     PlaceFormCentered, false, false},
    {"frmLuminan", [](WindowSet& w) { return showCategory(w, CategoryId::Luminan); },
     PlaceFormCentered, false, false},
    {"frmData", [](WindowSet& w) { return showCategory(w, CategoryId::Data); }, PlaceFormCentered,
     false, false},
    {"frmDewPoint",
     [](WindowSet& w) { return showChart(w, WeatherChart::DewPoint, "frmDewPoint"); },
     PlaceFormBottomLeft, true, true},
    {"frmHeatIndex",
     [](WindowSet& w) { return showChart(w, WeatherChart::HeatIndex, "frmHeatIndex"); },
     PlaceFormBottomLeft, true, true},
    {"frmWindChill",
     [](WindowSet& w) { return showChart(w, WeatherChart::WindChill, "frmWindChill"); },
     PlaceFormBottomLeft, true, true},
    {"frmAboutBox",
     [](WindowSet& w) -> QWidget* {
         w.ShowAboutWindow();
         return w.about().form();
     },
     placeAbout, false, true},
}};

} // namespace

class WindowFramesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<DesktopWindows> ui;

    // The checks of one shown window, as the window manager sees it.
    void checkAsTheWindowManagerSeesIt(const WindowCase& design, WId window) {
        WindowManagerView& wm = ui->wm;
        const QRect outer = wm.outerFrame(window);
        // The corner compared is that of the outer frame, with the frame's extents included, so
        // caption-bar and frameless windows go through the same placement.
        QCOMPARE(outer.topLeft(), OuterCorner(design.placement, wm.screenSize(), outer.size()));

        const MotifHints hints = wm.motifHints(window);
        // The decorations flag must be set for every window, frameless ones included, since only a
        // set flag makes their zero decorations count.
        QVERIFY(hints.flags & kHintDecorations);
        if (design.captionBar) {
            QVERIFY(!wm.frameExtents(window).isNull());
            QCOMPARE(hints.decorations, kDecorationBorder | kDecorationTitle);
            QVERIFY(hints.flags & kHintFunctions);
            QCOMPARE(hints.functions &
                         (kFunctionResize | kFunctionMinimise | kFunctionMaximise | kFunctionClose),
                     0u);
        } else {
            // A frameless window must have empty frame extents, not merely small ones.
            QCOMPARE(wm.frameExtents(window), QMargins());
            QCOMPARE(hints.decorations, 0u);
        }
        // Whatever the caption setting, no window asks for a resize handle, a window menu, or
        // minimise and maximise buttons.
        QCOMPARE(hints.decorations & (kDecorationResizeHandle | kDecorationMenu |
                                      kDecorationMinimise | kDecorationMaximise),
                 0u);

        // An ordinary window to the window manager (a frameless one tells KDE's too).
        const QStringList types = wm.windowTypes(window);
        // Only the window-type atoms are kept, so other entries in the list do not matter; exactly
        // one is left, NORMAL.
        QCOMPARE(types.filter(QRegularExpression(QStringLiteral("^_NET_WM_WINDOW_TYPE_"))),
                 QStringList{QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL")});
        const QSet<QString> states = wm.states(window);
        QCOMPARE(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")),
                 !design.taskbarButton);
        QCOMPARE(states.contains(QStringLiteral("_NET_WM_STATE_SKIP_PAGER")),
                 !design.taskbarButton);
    }

private slots:
    void init() { ui = std::make_unique<DesktopWindows>(); }
    void cleanup() { ui.reset(); }

    void firstShow_data() {
        QTest::addColumn<int>("index");
        // Each row is named after its window and carries its index into kWindows.
        for (int i = 0; i < static_cast<int>(kWindows.size()); ++i)
            QTest::newRow(kWindows[static_cast<std::size_t>(i)].name) << i;
    }

    // Then hidden (by a switch, or the choice of another chart) and shown again: the window
    // manager forgets a window's states when it is hidden, so they must be asked anew.
    void firstShow() {
        QFETCH(int, index);
        const WindowCase& design = kWindows[static_cast<std::size_t>(index)];
        QWidget* form = design.show(ui->windows);
        QVERIFY(form);
        QCOMPARE(form->objectName(), QLatin1String(design.name));
        // shown gives 0 when the window is not mapped, framed and settled in time.
        const WId window = ui->shown(form);
        QVERIFY(window);
        checkAsTheWindowManagerSeesIt(design, window);
        // A failed check inside the helper returns only from the helper, so the test stops here
        // rather than going on to hide and show again.
        if (QTest::currentTestFailed())
            return;

        // The frame's place before the hide; the second show must put the window back in exactly
        // this place.
        const QRect before = ui->wm.outerFrame(window);
        form->hide();
        // Waiting for Withdrawn makes the next show a fresh map, at which the window manager reads
        // the hints and states anew.
        QVERIFY(waitFor([&] { return ui->wm.wmState(window) == WmState::Withdrawn; }));
        // Giving the command again must reuse the hidden form, not create a new one.
        QCOMPARE(design.show(ui->windows), form);
        QCOMPARE(ui->shown(form), window);
        QCOMPARE(ui->wm.outerFrame(window), before);
        checkAsTheWindowManagerSeesIt(design, window);
    }

    void launcherStaysAbove() {
        // No command shows the launcher here; shown only waits for it, giving 0 if it is never
        // mapped in time.
        const WId window = ui->shown(ui->windows.launcher());
        QVERIFY(window);
        QVERIFY(ui->wm.states(window).contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
    }
};

} // namespace vc::desktop

VC_DESKTOP_TEST_MAIN(vc::desktop::WindowFramesTest)
#include "window_frames_test.moc"
