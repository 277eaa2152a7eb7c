// The weather chart windows of frmTemperature: which chart the Factors entries show and
// hide, where a chart window stands, how it closes, and the picture and panel it shows.

#include "charts/chart_picture.h"
#include "tests/ui/ui_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <memory>

namespace vc {
namespace {

using testing::WindowSetFixture;

// The two lists pair by index: entry i opens chart i, and tests map one to the other with indexOf.
const QStringList kEntries{"mnuDewPoint", "mnuHeatIndex", "mnuWindChill"};
const QStringList kCharts{"frmDewPoint", "frmHeatIndex", "frmWindChill"};

// The chart window of that name, or nullptr when it does not exist.
QWidget* chart(const QString& name) {
    // Searches the top-level widgets by objectName, so a chart counts as existing, hidden or not,
    // until its widget is deleted.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    return nullptr;
}

// Names come back in kCharts order, whatever order the windows were shown in.
QStringList visibleCharts() {
    QStringList shown;
    for (const QString& name : kCharts)
        if (const QWidget* window = chart(name); window && window->isVisible())
            shown << name;
    return shown;
}

// Uses the frame geometry, border included, against the full screen geometry, not the available
// area.
bool standsAtBottomLeft(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    return outer.left() == 0 && outer.bottom() == window.screen()->geometry().bottom();
}

// Clicks as the user would, on whatever lies under the middle of the control; a
// double-click is a whole click, then a second press that the system reports as the
// double-click, then its release.
void press(QWidget* control, bool twice) {
    // childAt finds the deepest child under the middle, and mapFrom turns the point into that
    // child's coordinates, so the click reaches the control that a user's click would reach.
    const QPoint middle = control->rect().center();
    QWidget* under = control->childAt(middle);
    QWidget* receiver = under ? under : control;
    const QPoint place = receiver->mapFrom(control, middle);
    QTest::mouseClick(receiver, Qt::LeftButton, {}, place);
    if (twice) {
        QTest::mouseDClick(receiver, Qt::LeftButton, {}, place);
        QTest::mouseRelease(receiver, Qt::LeftButton, {}, place);
    }
}

} // namespace

// Each test function starts from a fresh window set with the Temperature window shown; temperature
// holds its form.
class WeatherChartsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowSetFixture> ui;
    QWidget* temperature = nullptr;

    void choose(const QString& entry) { QVERIFY(ui->trigger(temperature, entry)); }

private slots:
    void init() {
        ui = std::make_unique<WindowSetFixture>();
        temperature = ui->showCategory(CategoryId::Temperature);
    }
    void cleanup() { ui.reset(); }

    // Showing the Temperature window alone makes no chart window.
    void noChartExistsBeforeTheFirstChoice() {
        for (const QString& name : kCharts)
            QVERIFY2(!chart(name), qPrintable(name));
    }

    void eachEntryShowsItsChartAloneAtTheBottomLeft_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < kEntries.size(); ++i)
            QTest::newRow(qPrintable(kEntries[i])) << i;
    }
    void eachEntryShowsItsChartAloneAtTheBottomLeft() {
        QFETCH(int, index);
        // Choosing the same entry twice must still leave exactly that one chart visible.
        for (int twice = 0; twice < 2; ++twice) {
            choose(kEntries[index]);
            QCOMPARE(visibleCharts(), QStringList{kCharts[index]});
        }
        // The others were made too, hidden, each placed by its Load.
        for (const QString& name : kCharts) {
            QVERIFY2(chart(name), qPrintable(name));
            QVERIFY2(standsAtBottomLeft(*chart(name)), qPrintable(name));
        }
        // Showing a chart leaves the Temperature window open.
        QVERIFY(temperature->isVisible());
    }

    void closeGestures_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("twice");
        QTest::addColumn<bool>("closes");
        // Row names read like "frmDewPoint Picture1 double-click".
        const auto row = [](const char* window, const char* control, bool twice, bool closes) {
            QTest::addRow("%s %s %s", window, control, twice ? "double-click" : "click")
                << QString::fromLatin1(window) << QString::fromLatin1(control) << twice << closes;
        };
        // A single click does not close the dew point and heat index charts, and a double-click
        // does. On the wind chill chart, PZPanel1 also needs a double-click, but SSPanel1 closes
        // on a single click.
        row("frmDewPoint", "Picture1", true, true);
        row("frmDewPoint", "Picture1", false, false);
        row("frmDewPoint", "SSPanel1", true, true);
        row("frmDewPoint", "SSPanel1", false, false);
        row("frmHeatIndex", "PZPanel1", true, true);
        row("frmHeatIndex", "SSPanel1", true, true);
        row("frmHeatIndex", "SSPanel1", false, false);
        row("frmWindChill", "PZPanel1", true, true);
        row("frmWindChill", "PZPanel1", false, false);
        row("frmWindChill", "SSPanel1", false, true);
        row("frmWindChill", "SSPanel1", true, true);
    }
    void closeGestures() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, twice);
        QFETCH(bool, closes);
        // Maps the chart name back to its entry, because the chart is made and shown only through
        // the Factors entry.
        choose(kEntries[kCharts.indexOf(window)]);
        auto* target = chart(window)->findChild<QWidget*>(control);
        QVERIFY(target);
        press(target, twice);
        // Without this the closed chart's widget would linger among the top-level widgets and
        // count as existing.
        WindowSetFixture::deleteClosedForms();
        QCOMPARE(chart(window) == nullptr, closes);
        // The other two stay as they were.
        for (const QString& other : kCharts)
            if (other != window)
                QVERIFY2(chart(other) && !chart(other)->isVisible(), qPrintable(other));
    }

    // Trace: the dew point chart is moved, then closed, and is gone. Choosing heat index remakes
    // it hidden. Choosing dew point later shows it at the bottom left again. The heat index chart,
    // only hidden, comes back at (300, 50).
    void aClosedChartComesBackAtTheBottomLeftAHiddenOneWhereItWas() {
        choose("mnuDewPoint");
        chart("frmDewPoint")->move(200, 100);
        press(chart("frmDewPoint")->findChild<QWidget*>("Picture1"), true);
        WindowSetFixture::deleteClosedForms();
        QVERIFY(!chart("frmDewPoint"));

        choose("mnuHeatIndex");
        QVERIFY(chart("frmDewPoint") && !chart("frmDewPoint")->isVisible());
        chart("frmHeatIndex")->move(300, 50);
        choose("mnuDewPoint");
        QVERIFY(standsAtBottomLeft(*chart("frmDewPoint")));
        choose("mnuHeatIndex");
        QCOMPARE(chart("frmHeatIndex")->pos(), QPoint(300, 50));
    }

    // The Temperature window is closed here by a double-click on its Label2 after it is shown
    // again; the wind chill chart is still the one visible chart.
    void chartsStayWhenTheTemperatureWindowGoes() {
        choose("mnuWindChill");
        ui->showCategory(CategoryId::Length);
        QCOMPARE(visibleCharts(), QStringList{"frmWindChill"});
        press(ui->showCategory(CategoryId::Temperature)->findChild<QWidget*>("Label2"), true);
        WindowSetFixture::deleteClosedForms();
        QVERIFY(!ui->form(CategoryId::Temperature));
        QCOMPARE(visibleCharts(), QStringList{"frmWindChill"});
    }

    // The wind chill panel closes its chart on the first click; the second click of the
    // user's double-click lands on the window underneath and must not double-click it.
    void clickThatClosesAChartDoesNotDoubleClickTheWindowUnderneath() {
        // A single click on SSPanel1 is enough to close the wind chill chart.
        choose("mnuWindChill");
        QTest::mouseClick(chart("frmWindChill")->findChild<QWidget*>("SSPanel1"), Qt::LeftButton);
        WindowSetFixture::deleteClosedForms();
        QVERIFY(!chart("frmWindChill"));
        QWidget* hint = temperature->findChild<QWidget*>("SSPanel1");
        // Delivers the second half of the user's double-click to the Temperature window's
        // SSPanel1; the window must survive it.
        QTest::mouseDClick(hint, Qt::LeftButton);
        QTest::mouseRelease(hint, Qt::LeftButton);
        WindowSetFixture::deleteClosedForms();
        QVERIFY(ui->form(CategoryId::Temperature));
        // Two clicks on the one window still close it.
        press(hint, true);
        WindowSetFixture::deleteClosedForms();
        QVERIFY(!ui->form(CategoryId::Temperature));
    }

    void showsItsPictureAndPanelAtTwelveTwipsAPixel_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("inside");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QString>("panelFont");
        // Sizes and places are in pixels; the captions keep their blanks exactly, including the
        // leading blank on the wind chill caption.
        QTest::newRow("frmDewPoint") << 0 << "Dunmarrow                  Dew Point Factor"
                                     << QSize(583, 315) << QRect(233, 288, 141, 20) << "Arial";
        QTest::newRow("frmHeatIndex") << 1 << "Dunmarrow                  Heat Index Factor"
                                      << QSize(583, 315) << QRect(237, 289, 134, 20) << "Arial";
        QTest::newRow("frmWindChill")
            << 2 << " Dunmarrow                 Wind Chill Factor" << QSize(582, 315)
            << QRect(240, 290, 134, 20) << "MS Sans Serif";
    }
    void showsItsPictureAndPanelAtTwelveTwipsAPixel() {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QSize, inside);
        QFETCH(QRect, panel);
        QFETCH(QString, panelFont);
        choose(kEntries[index]);
        QWidget* window = chart(kCharts[index]);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->size(), inside);
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const Qt::WindowFlags buttons =
            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint;
        // None of the system menu, close, minimise or maximise hints may be set.
        QVERIFY(!(window->windowFlags() & buttons));

        const auto* shown = window->findChild<QLabel*>();
        QVERIFY(shown);
        // The expected picture comes from the same renderer and the chart design for that index,
        // so the check compares every pixel.
        const QImage expected =
            charts::renderChartPicture(*charts::chartWindowDesign(WeatherChart(index)).chart);
        QCOMPARE(shown->geometry(), QRect(QPoint(0, 0), expected.size()));
        // The shown pixmap is converted to the expected image's format first, so only pixel values
        // are compared.
        QCOMPARE(shown->pixmap().toImage().convertToFormat(expected.format()), expected);

        const auto* closer = window->findChild<QWidget*>("SSPanel1");
        QVERIFY(closer);
        QCOMPARE(closer->geometry(), panel);
        QCOMPARE(closer->property("text").toString(), QStringLiteral("Double-Click to Close"));
        QCOMPARE(closer->font().family(), panelFont);
        // 7.8 points, not bold, with the family varying by chart as the rows give it.
        QCOMPARE(closer->font().pointSizeF(), 7.8);
        QVERIFY(!closer->font().bold());
    }
};

} // namespace vc

QTEST_MAIN(vc::WeatherChartsTest)
#include "weather_charts_test.moc"
