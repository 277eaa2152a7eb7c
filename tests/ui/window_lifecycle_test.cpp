// A category window's life: closed by a double-click on its panels or picture, created
// again as designed, while its ResultValue variables keep their values.

#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include <bit>
#include <memory>

namespace vc {

// Each test function gets a new WindowSetFixture from init() and loses it in cleanup(), so
// windows, counters and recorded services never carry over from one test or data row to the next.
class WindowLifecycleTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::WindowSetFixture> ui;

    // Returns the first descendant with that object name, or null when there is none; callers that
    // go on to use the result check it with QVERIFY first.
    QWidget* control(QWidget* window, const QString& name) {
        return window->findChild<QWidget*>(name);
    }

    // What the window system sends for a double-click: a click, then a second press
    // reported as a double-click, then its release.
    static void doubleClick(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton);
        QTest::mouseDClick(widget, Qt::LeftButton);
        // The release is sent only while the widget is still shown, because a double-click that
        // closes the window has already hidden it.
        if (!widget->isHidden())
            QTest::mouseRelease(widget, Qt::LeftButton);
    }

    // The centre of the screen in whole pixels, as the placement puts a window there.
    QPoint centredPlace(QWidget* window) {
        // Halves the free space as twips and then turns it back into pixels, so qRound gets the
        // same half-pixel cases the placement makes: a free width of 679 pixels gives 339.5, which
        // qRound takes to 340.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QSize size = window->frameGeometry().size();
        return {qRound((screen.width() - size.width()) * 15 / 2.0 / 15),
                qRound((screen.height() - size.height()) * 15 / 2.0 / 15)};
    }

private slots:
    // QtTest runs init() before every test function and before every data row of a data-driven
    // one.
    void init() { ui = std::make_unique<testing::WindowSetFixture>(); }
    void cleanup() { ui.reset(); }

    // Fills the data table with one row per object name: the eight panels, labels and the picture
    // are expected to close the window, while the text boxes and the two tool images are expected
    // to leave it open.
    static void controls(bool withBoxesAndButtons) {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("closes");
        for (const char* name : {"ToolBar", "SSPanel1", "PZPanel1", "Label2", "Label3", "PZLabel1",
                                 "PZPanel3", "Label1"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        if (withBoxesAndButtons)
            for (const char* name : {"Text1", "Text2", "ToolImage(2)", "ToolImage(3)"})
                QTest::newRow(name) << QString::fromLatin1(name) << false;
    }

    // Uses the full list, so both the closing and the non-closing controls are covered.
    void doubleClickClosesOnlyOnThePanelsAndThePicture_data() { controls(true); }
    void doubleClickClosesOnlyOnThePanelsAndThePicture() {
        QFETCH(QString, name);
        QFETCH(bool, closes);
        QWidget* window = ui->showCategory(CategoryId::Square);
        QWidget* target = control(window, name);
        QVERIFY(target);
        // The text boxes are QPlainTextEdit, whose mouse input arrives on the viewport, so that is
        // where the double-click goes.
        QWidget* clicked = name.startsWith(QLatin1String("Text"))
                               ? qobject_cast<QPlainTextEdit*>(target)->viewport()
                               : target;
        doubleClick(clicked);
        // The window should still exist exactly when its control is not one that closes it.
        QCOMPARE(ui->windows.category(CategoryId::Square).exists(), !closes);
        // Only the exit tool image counts exits, and the click-then-double-click sequence gives it
        // two; no other control calls the exit service.
        QCOMPARE(ui->services.exits, name == QLatin1String("ToolImage(3)") ? 2 : 0);
        // Closing Square must leave the rest of the set alone: after closed forms are deleted,
        // Length is still loaded and the launcher is still visible.
        ui->deleteClosedForms();
        QVERIFY(ui->windows.category(CategoryId::Length).exists());
        QVERIFY(ui->windows.launcher()->isVisible());
    }

    // Only the panels and labels are used here, because a click on a text box or a tool image
    // would do more than nothing.
    void singleClicksAndRightPressesOnPanelsDoNothing_data() { controls(false); }
    // A left click, a right click and a right double-click must not close the window, change the
    // typed text or change the Label2 caption.
    void singleClicksAndRightPressesOnPanelsDoNothing() {
        QFETCH(QString, name);
        QWidget* window = ui->showCategory(CategoryId::Length);
        ui->setText1(window, "12");
        QTest::mouseClick(control(window, name), Qt::LeftButton);
        QTest::mouseClick(control(window, name), Qt::RightButton);
        QTest::mouseDClick(control(window, name), Qt::RightButton);
        QVERIFY(window->isVisible());
        QCOMPARE(ui->text1(window), QStringLiteral("12"));
        QCOMPARE(ui->label2(window), QStringLiteral("Source Units"));
    }

    void reopenedWindowStartsAsDesignedButKeepsItsResult() {
        QWidget* window = ui->showCategory(CategoryId::Length);
        QVERIFY(ui->trigger(window, "FromMiles"));
        QVERIFY(ui->trigger(window, "FromJoule"));
        ui->setText1(window, "1");
        QVERIFY(ui->trigger(window, "ToKilometers"));
        QVERIFY(ui->trigger(window, "mAlways"));
        // The move makes the window's position differ from its design, so the centring check after
        // reopening shows that the position was not kept.
        window->move(window->pos() + QPoint(7, 9));
        // ResultValue must be exactly 32 bits for std::bit_cast to quint32 to compile, and
        // comparing the bits checks the stored single with no rounding tolerance.
        const ResultValue kept = ui->windows.category(CategoryId::Length).resultValues()[0];
        QCOMPARE(std::bit_cast<quint32>(kept), std::bit_cast<quint32>(160.9344024658203125f));

        // A double-click on PZLabel1 is one of the closing cases, and the form must be gone after
        // closed forms are deleted.
        doubleClick(control(window, "PZLabel1"));
        ui->deleteClosedForms();
        QVERIFY(!ui->windows.category(CategoryId::Length).exists());
        // The reopened window must show its designed state: centred, default captions, empty
        // boxes, a 10.8-point font, not topmost, and every menu action unchecked and enabled.
        window = ui->showCategory(CategoryId::Length);
        QCOMPARE(window->pos(), centredPlace(window));
        QCOMPARE(ui->label2(window), QStringLiteral("Source Units"));
        QCOMPARE(ui->label3(window), QStringLiteral("Target Units"));
        QCOMPARE(ui->text1(window), QString());
        QCOMPARE(ui->text2(window), QString());
        QVERIFY(window->findChild<QPlainTextEdit*>("Text1")->font().pointSizeF() == 10.8);
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        for (const QAction* action : window->findChildren<QAction*>()) {
            QVERIFY2(!action->isChecked(), qPrintable(action->objectName()));
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
        }
        // The result variable must keep its exact bits through the unload and reload.
        QCOMPARE(std::bit_cast<quint32>(ui->windows.category(CategoryId::Length).resultValues()[0]),
                 std::bit_cast<quint32>(kept));
        // Text1 is empty at this point, yet the expected output is the one-mile figure, leading
        // space included.
        QVERIFY(ui->trigger(window, "ToKilometers"));
        QCOMPARE(ui->text2(window), QStringLiteral(" 1.609344"));
    }

    // A close from outside (the window manager's close button, Alt+F4) unloads each kind of
    // window as its own close does; the launcher is gone until Show Floating ToolBar.
    void closeFromOutsideUnloads() {
        QWidget* length = ui->showCategory(CategoryId::Length);
        ui->setText1(length, "7");
        // close() returns true only when the close is accepted, so each window kind must accept a
        // close it did not start itself.
        QVERIFY(length->close());
        ui->windows.ShowWeatherChart(WeatherChart::WindChill);
        // The wind-chill window is found by its object name among the top-level widgets, because
        // it is not reached through the fixture.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("frmWindChill"))
                QVERIFY(window->close());
        ui->windows.ShowAboutWindow();
        QVERIFY(ui->windows.about().form()->close());
        QVERIFY(ui->windows.launcher()->close());
        ui->deleteClosedForms();
        QVERIFY(!ui->windows.category(CategoryId::Length).exists());
        QVERIFY(!ui->windows.about().exists());
        // The launcher accessor must give null once the launcher has been unloaded, not a hidden
        // window.
        QVERIFY(!ui->windows.launcher());
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(window->objectName() != QLatin1String("frmWindChill"));

        // mnuShow on a category window must load the launcher again, topmost and at the top of the
        // screen; Length then reloads empty and centred.
        QWidget* square = ui->showCategory(CategoryId::Square);
        QVERIFY(ui->trigger(square, "mnuShow"));
        LauncherForm* launcher = ui->windows.launcher();
        QVERIFY(launcher && launcher->isVisible());
        QVERIFY(launcher->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(launcher->frameGeometry().top(), 0);
        length = ui->showCategory(CategoryId::Length);
        QCOMPARE(ui->text1(length), QString());
        QCOMPARE(length->pos(), centredPlace(length));
    }

    // Showing another category only hides Weight: showing it again must return the same widget
    // with its moved position, its text and its always-on-top state.
    void hiddenWindowKeepsItsPlaceAndState() {
        QWidget* window = ui->showCategory(CategoryId::Weight);
        QVERIFY(ui->trigger(window, "mAlways"));
        ui->setText1(window, "42");
        window->move(window->pos() + QPoint(-20, 30));
        const QPoint moved = window->pos();
        ui->showCategory(CategoryId::Data);
        QCOMPARE(ui->showCategory(CategoryId::Weight), window);
        QCOMPARE(window->pos(), moved);
        QCOMPARE(ui->text1(window), QStringLiteral("42"));
        QVERIFY(ui->action(window, "mAlways")->isChecked());
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
};

} // namespace vc

// QTEST_MAIN supplies main() and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(vc::WindowLifecycleTest)
#include "window_lifecycle_test.moc"
