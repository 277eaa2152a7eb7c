// One gesture, one window, with real clicks: the click on frmWindChill's panel that closes
// the chart must not make a double-click with the next click, which lands on the window
// underneath; two clicks on one window still make one.

#include "tests/desktop/desktop_session.h"
#include "tests/desktop/desktop_windows.h"
#include "tests/desktop/user_input.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QStyleHints>
#include <QTest>

#include <memory>

namespace vc::desktop {
namespace {

QPoint middleOnScreen(const QWidget* control) {
    return control->mapToGlobal(control->rect().center());
}

// Counts the presses and double-clicks that reach a control.
class PressCounter : public QObject {
public:
    explicit PressCounter(QWidget* watched) : QObject(watched) {
        watched->installEventFilter(this);
    }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count_ += event->type() == QEvent::MouseButtonPress ||
                  event->type() == QEvent::MouseButtonDblClick;
        return false;
    }

private:
    int count_ = 0;
};

} // namespace

class OneGestureOneWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<DesktopWindows> ui;

private slots:
    // However slowly a loaded machine handles the clicks, two clicks at one place are a
    // double-click to the window system.
    void initTestCase() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(20000); }
    void init() { ui = std::make_unique<DesktopWindows>(); }
    void cleanup() { ui.reset(); }

    void clickThatClosesTheChartIsNotHalfOfADoubleClickUnderneath() {
        // On a loaded machine fluxbox 1.3.5 now and then swallows the click that lands on the
        // window under the chart just closed (the screen then looks right, and the click
        // reaches no window of the program); until that is understood the row proves
        // nothing there.
        if (windowManagerName() == "fluxbox")
            QSKIP("fluxbox may swallow the click after the chart closes");
        ui->windows.ShowCategoryWindow(CategoryId::Temperature);
        QPointer<QWidget> temperature = ui->windows.category(CategoryId::Temperature).form();
        QVERIFY(ui->shown(temperature));
        testing::WindowSetFixture::action(temperature, QStringLiteral("mnuWindChill"))->trigger();
        QPointer<QWidget> chart;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("frmWindChill"))
                chart = window;
        const WId chartWindow = ui->shown(chart);
        QVERIFY(chartWindow);

        // The chart's panel right over the window's "Double-Click to Close Window" panel.
        auto* closeHint = temperature->findChild<QWidget*>(QStringLiteral("SSPanel1"));
        auto* chartPanel = chart->findChild<QWidget*>(QStringLiteral("SSPanel1"));
        const QPoint target = middleOnScreen(closeHint);
        const QRect before = ui->wm.outerFrame(chartWindow);
        chart->move(chart->pos() + target - middleOnScreen(chartPanel));
        QVERIFY(waitFor([&] {
            return ui->wm.outerFrame(chartWindow) != before && middleOnScreen(chartPanel) == target;
        }));
        const auto* presses = new PressCounter(closeHint);

        QVERIFY(clickAt(target));
        QVERIFY(waitFor([&] { return chart.isNull(); }));
        QVERIFY(clickAt(target));
        QVERIFY(waitFor([&] { return presses->count() == 1; }));
        QVERIFY(!temperature.isNull());
        QVERIFY(temperature->isVisible());

        // Both clicks of a double-click on the one window: it closes. (The window system
        // took the last click for the second of a double-click, so it starts none.)
        QVERIFY(clickAt(target));
        QVERIFY(waitFor([&] { return presses->count() == 2; }));
        QVERIFY(!temperature.isNull());
        QVERIFY(clickAt(target));
        QVERIFY(waitFor([&] { return temperature.isNull(); }));
    }
};

} // namespace vc::desktop

VC_DESKTOP_TEST_MAIN(vc::desktop::OneGestureOneWindowTest)
#include "one_gesture_one_window_test.moc"
