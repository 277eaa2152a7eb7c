// Where each window's outer frame stands, as the window manager sees it, on every way to a
// window: its first show, made hidden and shown later, shown again after a close of either
// kind, after many switches, and after the user dragged it. The desktop's window manager
// is the one the test runs under (VC_DESKTOP_WM); none of them may make a command wait.

#include "app/about_window.h"
#include "frame/window_placement.h"
#include "tests/desktop/desktop_session.h"
#include "tests/desktop/desktop_windows.h"
#include "tests/desktop/user_input.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace vc::desktop {
namespace {

// The launcher's buttons.
constexpr int kLength = 2, kWeight = 4, kHideToolbar = 9;

// Generous for a loaded machine, yet far below what a wait on the window manager costs.
constexpr qint64 kCommandLimitMs = 500;
constexpr qint64 kLaunchLimitMs = 700;

Placement placementOf(const QString& name) {
    if (name == QLatin1String("frmFloatIngToolBar"))
        return PlaceFormTopCenter;
    if (name == QLatin1String("frmAboutBox"))
        return PlaceAboutWindow; // its Load's second move decides
    if (name.startsWith(QLatin1String("frmDewPoint")) ||
        name.startsWith(QLatin1String("frmHeatIndex")) ||
        name.startsWith(QLatin1String("frmWindChill")))
        return PlaceFormBottomLeft;
    return PlaceFormCentered;
}

class Paths {
public:
    explicit Paths(DesktopWindows& ui) : ui_(ui) {}

    void button(int index) { ui_.windows.launcherButtonClicked(index); }
    void chart(WeatherChart chart) { ui_.windows.ShowWeatherChart(chart); }
    void about() { ui_.windows.ShowAboutWindow(); }

    // Show Floating ToolBar, from the Options menu of the category window on screen.
    void showLauncherFromMenu() {
        for (const CategoryId id : kAllCategories)
            if (QWidget* form = ui_.windows.category(id).form(); form && form->isVisible())
                if (QAction* show =
                        testing::WindowSetFixture::action(form, QStringLiteral("mnuShow")))
                    return show->trigger();
        QFAIL("no category window on screen");
    }

    // The double-click on a panel or picture: the window is unloaded.
    void closeCategory(CategoryId id) { ui_.windows.category(id).close(); }
    void closeAbout() { ui_.windows.about().close(); }

    // The window manager's close, as its close button gives it.
    void closeByWindowManager(const char* name) {
        QPointer<QWidget> form = framed(name);
        if (!form || !skipReason.isEmpty())
            return;
        // KWin closes no window whose allowed actions leave closing out, as the Motif
        // functions of a window without a control box do.
        if (windowManagerName() == "kwin" &&
            !ui_.wm.allowedActions(form->winId())
                 .contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) {
            skipReason =
                QStringLiteral("KWin does not close %1 on request").arg(QLatin1String(name));
            return;
        }
        ui_.wm.closeWindow(form->winId());
        QVERIFY(waitFor([&] { return form.isNull(); }));
    }

    // The user drags the window by its caption bar; gives where its outer frame ends up.
    std::optional<QPoint> drag(const char* name) {
        QWidget* form = framed(name);
        if (!form)
            return std::nullopt;
        const WId window = form->winId();
        const QRect before = ui_.wm.outerFrame(window);
        const QMargins frame = ui_.wm.frameExtents(window);
        const QPoint caption(before.left() + before.width() / 2, before.top() + frame.top() / 2);
        if (!dragBy(caption, QPoint(-60, 45))) {
            QTest::qFail("xdotool did not drag", __FILE__, __LINE__);
            return std::nullopt;
        }
        // The window manager follows the pointer step by step and lets the pointer go when
        // it has taken the release: only then has the window come to where it is dropped (on
        // a busy machine it may be seen half-way before).
        if (!waitFor([&] {
                return ui_.wm.outerFrame(window).topLeft() != before.topLeft() &&
                       ui_.wm.pointerFree();
            })) {
            QTest::qFail("the drag did not move the window", __FILE__, __LINE__);
            return std::nullopt;
        }
        const QPoint dropped = ui_.wm.outerFrame(window).topLeft();
        // The drag is over once the program has heard of the place it ended at.
        waitFor([&] { return form->frameGeometry().topLeft() == dropped; });
        return dropped;
    }

    // The window of that name, shown and framed. (The launcher is shown at start-up once
    // the window manager has said which frame it draws, or has let a little while pass.)
    QWidget* framed(const char* name) {
        QWidget* form = nullptr;
        waitFor([&] { return (form = visibleWindow(name)) != nullptr; });
        return form && ui_.shown(form) ? form : nullptr;
    }

    QString skipReason; // the path cannot be taken under this window manager

private:
    DesktopWindows& ui_;
};

struct PathCase {
    const char* name;
    const char* window;
    // Takes the path; gives where the user left the window, if the user moved it.
    std::function<std::optional<QPoint>(Paths&)> take;
};

std::optional<QPoint> designed() {
    return std::nullopt;
}

const std::array<PathCase, 21> kPaths{{
    {"launcher at start", "frmFloatIngToolBar", [](Paths&) { return designed(); }},
    {"launcher hidden, then Show Floating ToolBar", "frmFloatIngToolBar",
     [](Paths& p) {
         p.button(kLength);
         p.button(kHideToolbar);
         p.showLauncherFromMenu();
         return designed();
     }},
    {"launcher dragged, hidden, shown again", "frmFloatIngToolBar",
     [](Paths& p) {
         p.button(kLength);
         const std::optional<QPoint> left = p.drag("frmFloatIngToolBar");
         p.button(kHideToolbar);
         p.showLauncherFromMenu();
         return left;
     }},
    {"launcher closed by the window manager, then Show Floating ToolBar", "frmFloatIngToolBar",
     [](Paths& p) {
         p.button(kLength);
         p.closeByWindowManager("frmFloatIngToolBar");
         p.showLauncherFromMenu();
         return designed();
     }},
    {"frameless window on the first switch", "frmLength",
     [](Paths& p) {
         p.button(kLength);
         return designed();
     }},
    {"frameless window made hidden by the first switch", "frmLength",
     [](Paths& p) {
         p.button(kWeight);
         p.button(kLength);
         return designed();
     }},
    {"captioned window on the first switch", "frmWeight",
     [](Paths& p) {
         p.button(kWeight);
         return designed();
     }},
    {"captioned window made hidden by the first switch", "frmWeight",
     [](Paths& p) {
         p.button(kLength);
         p.button(kWeight);
         return designed();
     }},
    {"after a double-click close", "frmWeight",
     [](Paths& p) {
         p.button(kWeight);
         p.closeCategory(CategoryId::Weight);
         p.button(kWeight);
         return designed();
     }},
    {"after a double-click close and another window", "frmWeight",
     [](Paths& p) {
         p.button(kWeight);
         p.closeCategory(CategoryId::Weight);
         p.button(kLength);
         p.button(kWeight);
         return designed();
     }},
    {"after the window manager's close", "frmWeight",
     [](Paths& p) {
         p.button(kWeight);
         p.closeByWindowManager("frmWeight");
         p.button(kWeight);
         return designed();
     }},
    {"after the window manager's close and another window", "frmWeight",
     [](Paths& p) {
         p.button(kWeight);
         p.closeByWindowManager("frmWeight");
         p.button(kLength);
         p.button(kWeight);
         return designed();
     }},
    {"after many switches", "frmWeight",
     [](Paths& p) {
         for (int round = 0; round < 4; ++round) {
             p.button(kWeight);
             p.framed("frmWeight");
             p.button(kLength);
             p.framed("frmLength");
         }
         p.button(kWeight);
         return designed();
     }},
    {"dragged, switched away and back", "frmWeight",
     [](Paths& p) {
         p.button(kWeight);
         const std::optional<QPoint> left = p.drag("frmWeight");
         p.button(kLength);
         p.framed("frmLength");
         p.button(kWeight);
         return left;
     }},
    {"first chart", "frmDewPoint",
     [](Paths& p) {
         p.chart(WeatherChart::DewPoint);
         return designed();
     }},
    {"second chart, made hidden by the first", "frmHeatIndex",
     [](Paths& p) {
         p.chart(WeatherChart::DewPoint);
         p.chart(WeatherChart::HeatIndex);
         return designed();
     }},
    {"third chart", "frmWindChill",
     [](Paths& p) {
         p.chart(WeatherChart::DewPoint);
         p.chart(WeatherChart::HeatIndex);
         p.chart(WeatherChart::WindChill);
         return designed();
     }},
    {"chart again after the others", "frmDewPoint",
     [](Paths& p) {
         p.chart(WeatherChart::DewPoint);
         p.framed("frmDewPoint");
         p.chart(WeatherChart::HeatIndex);
         p.framed("frmHeatIndex");
         p.chart(WeatherChart::WindChill);
         p.framed("frmWindChill");
         p.chart(WeatherChart::DewPoint);
         return designed();
     }},
    {"chart after the window manager's close and another chart", "frmDewPoint",
     [](Paths& p) {
         p.chart(WeatherChart::DewPoint);
         p.closeByWindowManager("frmDewPoint");
         p.chart(WeatherChart::HeatIndex);
         p.chart(WeatherChart::DewPoint);
         return designed();
     }},
    {"About", "frmAboutBox",
     [](Paths& p) {
         p.about();
         return designed();
     }},
    {"About after its close", "frmAboutBox",
     [](Paths& p) {
         p.about();
         p.framed("frmAboutBox");
         p.closeAbout();
         p.about();
         return designed();
     }},
}};

qint64 millisecondsOf(const std::function<void()>& step) {
    QElapsedTimer clock;
    clock.start();
    step();
    return clock.elapsed();
}

} // namespace

class WindowPlacesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<DesktopWindows> ui;

private slots:
    void cleanup() { ui.reset(); }

    void everyPath_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(kPaths.size()); ++i)
            QTest::newRow(kPaths[static_cast<std::size_t>(i)].name) << i;
    }

    // Once the window manager has framed the window, its outer frame stands at its place
    // and stays there.
    void everyPath() {
        QFETCH(int, index);
        const PathCase& path = kPaths[static_cast<std::size_t>(index)];
        ui = std::make_unique<DesktopWindows>();
        Paths paths(*ui);
        const std::optional<QPoint> userPlace = path.take(paths);
        if (!paths.skipReason.isEmpty())
            QSKIP(qPrintable(paths.skipReason));
        if (QTest::currentTestFailed())
            return;
        QWidget* form = paths.framed(path.window);
        QVERIFY2(form, path.window);
        const WId window = form->winId();
        const QSize outer = ui->wm.outerFrame(window).size();
        const QPoint expected = userPlace.value_or(
            OuterCorner(placementOf(QLatin1String(path.window)), ui->wm.screenSize(), outer));
        waitFor([&] { return ui->wm.outerFrame(window).topLeft() == expected; });
        QCOMPARE(ui->wm.outerFrame(window).topLeft(), expected);
    }

    // Start-up, the first switch and the first chart each take no longer than the work
    // they do, whether the window manager answers or not.
    void nothingWaitsOnTheWindowManager() {
        const qint64 launch = millisecondsOf([&] {
            ui = std::make_unique<DesktopWindows>();
            QVERIFY(ui->shown(ui->windows.launcher()));
        });
        QVERIFY2(launch < kLaunchLimitMs, qPrintable(QString::number(launch)));
        const qint64 firstSwitch =
            millisecondsOf([&] { ui->windows.launcherButtonClicked(kWeight); });
        QVERIFY2(firstSwitch < kCommandLimitMs, qPrintable(QString::number(firstSwitch)));
        const qint64 firstChart =
            millisecondsOf([&] { ui->windows.ShowWeatherChart(WeatherChart::WindChill); });
        QVERIFY2(firstChart < kCommandLimitMs, qPrintable(QString::number(firstChart)));
    }

    // A window manager that ended leaves its announcement on the root window behind, and
    // no frame answers come: nothing waits for them, and with nobody to frame them the
    // windows stand at their places as they are. (Last: the desktop stays without one.)
    void windowManagerGone() {
        DesktopSession::current().killWindowManager();
        QPointer<QWidget> launcher;
        const qint64 launch = millisecondsOf([&] {
            ui = std::make_unique<DesktopWindows>();
            launcher = ui->windows.launcher();
            QVERIFY(waitFor([&] {
                return launcher->isVisible() && launcher->windowHandle()->isExposed() &&
                       OuterFrameSettled(*launcher);
            }));
        });
        QVERIFY2(launch < kLaunchLimitMs, qPrintable(QString::number(launch)));
        const QRect outer = ui->wm.outerFrame(launcher->winId());
        QCOMPARE(outer.topLeft(),
                 OuterCorner(PlaceFormTopCenter, ui->wm.screenSize(), outer.size()));
        for (const auto& command : std::initializer_list<std::function<void()>>{
                 [&] { ui->windows.launcherButtonClicked(kWeight); },
                 [&] { ui->windows.ShowWeatherChart(WeatherChart::DewPoint); }}) {
            const qint64 took = millisecondsOf(command);
            QVERIFY2(took < kCommandLimitMs, qPrintable(QString::number(took)));
        }
    }
};

} // namespace vc::desktop

VC_DESKTOP_TEST_MAIN(vc::desktop::WindowPlacesTest)
#include "window_places_test.moc"
