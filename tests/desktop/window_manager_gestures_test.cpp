// What the window manager does to the windows (its close, its minimise) and what the
// windows ask of it (Always on Top, a help box above its window), seen from outside.

#include "tests/desktop/desktop_session.h"
#include "tests/desktop/desktop_windows.h"
#include "tests/desktop/user_input.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace vc::desktop {
namespace {

const QString kAbove = QStringLiteral("_NET_WM_STATE_ABOVE");
const QString kHidden = QStringLiteral("_NET_WM_STATE_HIDDEN");

// A window and the command that shows it, as the user gives it.
struct ShownWindow {
    const char* name;
    std::function<void(WindowSet&)> show;
};

void fromLauncher(WindowSet& windows, int button) {
    windows.launcherButtonClicked(button);
}

// Runs a menu item of the window.
void choose(QWidget* window, const char* item) {
    if (QAction* action = testing::WindowSetFixture::action(window, QLatin1String(item)))
        action->trigger();
    else
        QTest::qFail(qPrintable(QStringLiteral("no item %1").arg(QLatin1String(item))), __FILE__,
                     __LINE__);
}

// Each shown the first time by the command, which the test then gives again.
const std::array<ShownWindow, 6> kWindows{{
    {"frmFloatIngToolBar", [](WindowSet& w) { w.ShowLauncherToolbar(); }},
    {"frmWeight", [](WindowSet& w) { fromLauncher(w, 4); }},
    {"frmLength", [](WindowSet& w) { fromLauncher(w, 2); }},
    {"frmSquare", [](WindowSet&) { choose(visibleWindow("frmLength"), "mnuSquareMeasure"); }},
    {"frmWindChill", [](WindowSet& w) { w.ShowWeatherChart(WeatherChart::WindChill); }},
    {"frmAboutBox", [](WindowSet& w) { w.ShowAboutWindow(); }},
}};

// Whether the window manager minimises the window when a taskbar asks. icewm does as the
// window's allowed actions say, and leaves minimising out of them for a window whose Motif
// functions leave it out (the caption-bar-only windows); metacity, xfwm4 and fluxbox leave
// it out of the list too, but minimise on request all the same.
bool minimisesOnRequest(const WindowManagerView& wm, WId window) {
    return windowManagerName() != "icewm" ||
           wm.allowedActions(window).contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE"));
}

// Whether the window manager has let the window go, as it does when its program withdraws
// it. fluxbox 1.3 lets go of a minimised window withdrawn so (an unmap and the synthetic
// UnmapNotify ICCCM asks for) but leaves its WM_STATE at Iconic; what counts for the user
// holds all the same: it is off the client list, and the next show maps it anew.
bool letGo(const WindowManagerView& wm, WId window) {
    const WmState state = wm.wmState(window);
    return !wm.manages(window) && (state == WmState::Withdrawn ||
                                   (state == WmState::Iconic && windowManagerName() == "fluxbox"));
}

void addWindowRows() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(kWindows.size()); ++i)
        QTest::newRow(kWindows[static_cast<std::size_t>(i)].name) << i;
}

} // namespace

class WindowManagerGesturesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<DesktopWindows> ui;

    // Shows the row's window by its command; frmSquare's entry is in frmLength, whose show
    // hides frmSquare just before frmSquare is shown again (a map that may come while the
    // window manager is still withdrawing it).
    QWidget* show(const ShownWindow& row) {
        if (QLatin1String(row.name) == QLatin1String("frmSquare") && !visibleWindow("frmLength"))
            fromLauncher(ui->windows, 2);
        row.show(ui->windows);
        return visibleWindow(row.name);
    }

private slots:
    void init() { ui = std::make_unique<DesktopWindows>(); }
    void cleanup() { ui.reset(); }

    // The window manager's close unloads the window: the next command creates it anew,
    // placed by its Load, its texts as designed, wherever it had been moved.
    void closeByTheWindowManagerUnloads_data() { addWindowRows(); }
    void closeByTheWindowManagerUnloads() {
        QFETCH(int, index);
        const ShownWindow& row = kWindows[static_cast<std::size_t>(index)];
        QPointer<QWidget> form = show(row);
        QVERIFY(form);
        const WId window = ui->shown(form);
        QVERIFY(window);
        const QRect loaded = ui->wm.outerFrame(window);
        if (auto* input = form->findChild<QPlainTextEdit*>(QStringLiteral("Text1")))
            input->setPlainText(QStringLiteral("42"));
        form->move(form->pos() + QPoint(40, 30));
        QVERIFY(waitFor([&] { return ui->wm.outerFrame(window) != loaded; }));

        ui->wm.closeWindow(window);
        QVERIFY(waitFor([&] { return form.isNull(); }));
        QVERIFY(!visibleWindow(row.name));
        QCOMPARE(ui->wm.wmState(window), WmState::Withdrawn);

        QWidget* again = show(row);
        QVERIFY(again);
        const WId newWindow = ui->shown(again);
        QVERIFY(newWindow);
        QCOMPARE(ui->wm.outerFrame(newWindow), loaded);
        if (auto* input = again->findChild<QPlainTextEdit*>(QStringLiteral("Text1")))
            QCOMPARE(input->toPlainText(), QString());
        if (QLatin1String(row.name) == QLatin1String("frmFloatIngToolBar"))
            QVERIFY(ui->wm.states(newWindow).contains(kAbove));
    }

    // However it was minimised, the command that shows the window shows it normal and
    // active; a category window may also have been hidden by a switch meanwhile.
    void minimisedWindowComesBack_data() {
        addWindowRows();
        QTest::newRow("frmWeight, hidden by a switch") << -1;
    }
    void minimisedWindowComesBack() {
        QFETCH(int, index);
        const bool switchedAway = index < 0;
        const ShownWindow& row = kWindows[static_cast<std::size_t>(std::max(index, 1))];
        QWidget* form = show(row);
        QVERIFY(form);
        const WId window = ui->shown(form);
        QVERIFY(window);
        if (!minimisesOnRequest(ui->wm, window))
            QSKIP("icewm minimises no window whose allowed actions leave minimising out");

        ui->wm.minimiseWindow(window);
        QVERIFY(waitFor([&] { return ui->wm.wmState(window) == WmState::Iconic; }));
        QVERIFY(waitFor([&] { return form->isMinimized(); }));
        if (switchedAway) {
            ui->windows.ShowCategoryWindow(CategoryId::Data);
            QVERIFY(waitFor([&] { return letGo(ui->wm, window); }));
        }

        QCOMPARE(show(row), form);
        QVERIFY(waitFor([&] { return ui->wm.wmState(window) == WmState::Normal; }));
        QVERIFY(!ui->wm.states(window).contains(kHidden));
        QVERIFY(waitFor([&] { return ui->wm.activeWindow() == window; }));
        QVERIFY(!form->isMinimized());
    }

    // The stacking of the live window changes; the window stays the same native window,
    // never unmapped, in place, with its texts, selection and focus; also over a later
    // hide and show.
    void alwaysOnTopChangesTheLiveWindow_data() {
        QTest::addColumn<CategoryId>("id");
        QTest::addColumn<QString>("item");
        QTest::newRow("frmWeight (caption bar)") << CategoryId::Weight << "mAlways";
        QTest::newRow("frmSquare (no taskbar button)") << CategoryId::Square << "mAlways";
        QTest::newRow("frmTime_Vel") << CategoryId::TimeVel << "mnuAlways";
    }
    void alwaysOnTopChangesTheLiveWindow() {
        QFETCH(CategoryId, id);
        QFETCH(QString, item);
        ui->windows.ShowCategoryWindow(id);
        QWidget* form = ui->windows.category(id).form();
        const WId window = ui->shown(form);
        QVERIFY(window);
        auto* input = form->findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        input->setPlainText(QStringLiteral("12345"));
        QTextCursor selection = input->textCursor();
        selection.setPosition(1);
        selection.setPosition(3, QTextCursor::KeepAnchor);
        input->setTextCursor(selection);
        input->setFocus();
        const QRect place = ui->wm.outerFrame(window);
        const bool skipsTaskbar =
            ui->wm.states(window).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR"));

        const auto* hides = new EventCounter(form, QEvent::Hide);
        for (const bool ticked : {true, false, true}) {
            choose(form, qPrintable(item));
            QVERIFY(waitFor([&] { return ui->wm.states(window).contains(kAbove) == ticked; }));
            QCOMPARE(form->winId(), window);
            QCOMPARE(ui->wm.wmState(window), WmState::Normal);
            QCOMPARE(hides->count(), 0);
            QCOMPARE(ui->wm.outerFrame(window), place);
            QCOMPARE(input->toPlainText(), QStringLiteral("12345"));
            QCOMPARE(input->textCursor().selectedText(), QStringLiteral("23"));
            QCOMPARE(QApplication::focusWidget(), input);
        }
        // Hidden by a switch and shown again: still topmost, still the same window.
        ui->windows.ShowCategoryWindow(CategoryId::Data);
        QVERIFY(waitFor([&] { return ui->wm.wmState(window) == WmState::Withdrawn; }));
        ui->windows.ShowCategoryWindow(id);
        QCOMPARE(ui->shown(form), window);
        QVERIFY(ui->wm.states(window).contains(kAbove));
        QCOMPARE(ui->wm.states(window).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")),
                 skipsTaskbar);
    }

    // The help box opens above the window whose command raised it, topmost or not.
    void helpBoxOpensAboveItsWindow_data() {
        QTest::addColumn<bool>("fromLauncher");
        QTest::addColumn<bool>("topmost");
        QTest::newRow("frmLength, Always on Top") << false << true;
        QTest::newRow("frmLength") << false << false;
        QTest::newRow("launcher") << true << true;
    }
    void helpBoxOpensAboveItsWindow() {
        QFETCH(bool, fromLauncher);
        QFETCH(bool, topmost);
        ui->windows.ShowCategoryWindow(CategoryId::Length);
        QWidget* category = ui->windows.category(CategoryId::Length).form();
        QWidget* origin = fromLauncher ? ui->windows.launcher() : category;
        QVERIFY(ui->shown(category));
        const WId originWindow = ui->shown(origin);
        QVERIFY(originWindow);
        if (topmost && !fromLauncher) {
            choose(category, "mAlways");
            QVERIFY(waitFor([&] { return ui->wm.states(originWindow).contains(kAbove); }));
        }

        // The box is modal: it is looked at from a timer while it is open, then closed.
        std::optional<bool> boxAbove;
        QDeadlineTimer deadline(15000);
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const std::vector<WId> order = ui->wm.stackingOrder();
            const auto boxAt = std::find(order.begin(), order.end(), box->winId());
            const auto originAt = std::find(order.begin(), order.end(), originWindow);
            const bool above = boxAt != order.end() && originAt != order.end() && boxAt > originAt;
            if (above || deadline.hasExpired()) {
                boxAbove = above;
                box->accept();
            }
        });
        watcher.start(20);
        QTimer::singleShot(0, this, [&] {
            if (fromLauncher)
                ui->windows.launcherButtonClicked(10);
            else
                choose(category, "mnuContents");
        });
        QVERIFY(waitFor([&] { return boxAbove.has_value() && !QApplication::activeModalWidget(); },
                        30000));
        QVERIFY(*boxAbove);
    }
};

} // namespace vc::desktop

VC_DESKTOP_TEST_MAIN(vc::desktop::WindowManagerGesturesTest)
#include "window_manager_gestures_test.moc"
