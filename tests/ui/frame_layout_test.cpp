// The frame as each window is designed: captions, border, taskbar, places and colours of
// the controls that differ from window to window, and the Options and Help menus.

#include "frame/twips.h"
#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace vc {
namespace {

QStringList describeMenu(const QMenu* menu) {
    QStringList lines;
    for (const QAction* action : menu->actions())
        lines << (action->isSeparator() ? QStringLiteral("-")
                                        : action->objectName() + " " + action->text());
    return lines;
}

QString blanks(int count) {
    return QString(count, u' ');
}

} // namespace

class FrameLayoutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::WindowSetFixture> ui;

private slots:
    void init() { ui = std::make_unique<testing::WindowSetFixture>(); }
    void cleanup() { ui.reset(); }

    void perWindowSettings_data() {
        QTest::addColumn<CategoryId>("id");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("toolBarBlanks");
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<bool>("taskbar");
        QTest::addColumn<QRectF>("erase");
        QTest::addColumn<double>("exitWidth");
        QTest::addColumn<double>("hintWidth");
        QTest::addColumn<bool>("hintButtonText");
        QTest::addColumn<double>("mainWidth");
        QTest::addColumn<double>("inputTop");
        QTest::newRow("frmLength")
            << CategoryId::Length << "Dunmarrow   Angle, Energy, Length" << 31 << false << true
            << QRectF(60, 228, 420, 252) << 972. << 2208. << false << 5160. << 60.;
        QTest::newRow("frmSquare")
            << CategoryId::Square << "Dunmarrow         Area, Mass" << 26 << false << false
            << QRectF(60, 228, 444, 240) << 936. << 2196. << true << 5160. << 60.;
        QTest::newRow("frmWeight")
            << CategoryId::Weight << "Dunmarrow      Density, Volume" << 26 << true << true
            << QRectF(60, 228, 420, 240) << 996. << 2208. << false << 5160. << 48.;
        QTest::newRow("frmElectric")
            << CategoryId::Electric << "Dunmarrow   Electricity, Magnetism" << 24 << false << false
            << QRectF(60, 228, 432, 240) << 924. << 2220. << false << 5172. << 60.;
        QTest::newRow("frmTemperature")
            << CategoryId::Temperature << "Dunmarrow   Force, Pressure, Temp" << 26 << false
            << false << QRectF(60, 228, 432, 240) << 1008. << 2220. << false << 5160. << 60.;
        QTest::newRow("frmLiquid")
            << CategoryId::Liquid << "Dunmarrow       Liquid, Power" << 25 << false << false
            << QRectF(60, 228, 468, 240) << 936. << 2184. << false << 5148. << 60.;
        QTest::newRow("frmTime_Vel")
            << CategoryId::TimeVel << "Dunmarrow       Time, Velocity" << 26 << false << false
            << QRectF(60, 228, 456, 240) << 1008. << 2232. << true << 5160. << 60.;
        QTest::newRow("frmLuminan")
            << CategoryId::Luminan << "Dunmarrow   Acceler, Lunin, Viscos" << 26 << false << false
            << QRectF(60, 228, 456, 252) << 1032. << 2208. << false << 5160. << 60.;
        QTest::newRow("frmData") << CategoryId::Data << "Dunmarrow   Data, Freq, Sun Units" << 26
                                 << false << false << QRectF(60, 228, 432, 252) << 924. << 2256.
                                 << false << 5160. << 60.;
    }

    void perWindowSettings() {
        QFETCH(CategoryId, id);
        QFETCH(QString, caption);
        QFETCH(int, toolBarBlanks);
        QFETCH(bool, titleBar);
        QFETCH(bool, taskbar);
        QFETCH(QRectF, erase);
        QFETCH(double, exitWidth);
        QFETCH(double, hintWidth);
        QFETCH(bool, hintButtonText);
        QFETCH(double, mainWidth);
        QFETCH(double, inputTop);
        QWidget* window = ui->showCategory(id);
        auto place = [window](const char* name) {
            return window->findChild<QWidget*>(QLatin1String(name))->geometry();
        };
        auto text = [window](const char* name) {
            return window->findChild<QWidget*>(QLatin1String(name))->property("text").toString();
        };
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->windowFlags().testFlag(Qt::FramelessWindowHint), !titleBar);
        QCOMPARE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint), false);
        QCOMPARE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), false);
        QCOMPARE(window->windowType() == Qt::Tool, !taskbar);
        QCOMPARE(text("ToolBar"), blanks(toolBarBlanks) + "Velquin  ");
        QCOMPARE(place("ToolImage(2)"),
                 twipsToPixels(TwipRect{erase.x(), erase.y(), erase.width(), erase.height()}));
        QCOMPARE(place("ToolImage(3)"), twipsToPixels(TwipRect{600, 228, exitWidth, 240}));
        QCOMPARE(place("SSPanel1"), twipsToPixels(TwipRect{1800, 228, hintWidth, 240}));
        QCOMPARE(place("PZPanel1"), twipsToPixels(TwipRect{0, 492, mainWidth, 1212}));
        QCOMPARE(place("Text1"), twipsToPixels(TwipRect{60, inputTop, 2256, 372}));
        QCOMPARE(window->findChild<QWidget*>("SSPanel1")->palette().color(QPalette::WindowText),
                 QApplication::palette().color(hintButtonText ? QPalette::ButtonText
                                                              : QPalette::WindowText));
        QCOMPARE(text("ToolImage(2)"), QStringLiteral("Erase"));
        QCOMPARE(text("ToolImage(3)"), QStringLiteral("Exit Program"));
        QCOMPARE(text("SSPanel1"), QStringLiteral("Double-Click to Close Window"));
    }

    // What all nine share: the client area, the unit panels, the boxes and their fonts.
    void sharedLayout() {
        QWidget* window = ui->showCategory(CategoryId::Liquid);
        auto control = [window](const char* name) {
            return window->findChild<QWidget*>(QLatin1String(name));
        };
        QCOMPARE(qobject_cast<QMainWindow*>(window)->centralWidget()->size(),
                 twipsToPixels(TwipRect{0, 0, 5160, 1704}).size());
        QCOMPARE(control("ToolBar")->geometry(), twipsToPixels(TwipRect{0, 0, 5160, 492}));
        QCOMPARE(control("Label2")->geometry(), twipsToPixels(TwipRect{84, 60, 2556, 1080}));
        QCOMPARE(control("Label3")->geometry(), twipsToPixels(TwipRect{60, 792, 2424, 240}));
        QCOMPARE(control("PZLabel1")->geometry(), twipsToPixels(TwipRect{1032, 276, 564, 516}));
        QCOMPARE(control("PZPanel3")->geometry(), twipsToPixels(TwipRect{2688, 60, 2388, 492}));
        QCOMPARE(control("Label1")->geometry(), twipsToPixels(TwipRect{2688, 636, 2388, 492}));
        QCOMPARE(control("Text2")->geometry(), twipsToPixels(TwipRect{60, 60, 2256, 372}));
        QCOMPARE(control("Label2")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(control("ToolImage(2)")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(control("PZPanel1")->palette().color(QPalette::Window), QColor(192, 192, 192));
        for (const char* box : {"Text1", "Text2"}) {
            const QFont font = control(box)->font();
            QCOMPARE(font.family(), QStringLiteral("Arial"));
            QVERIFY(font.pointSizeF() == 10.8);
            QVERIFY(font.bold());
        }
        QCOMPARE(window->focusWidget(), control("Text1"));
    }

    void optionsAndHelpMenus_data() {
        QTest::addColumn<CategoryId>("id");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("help");
        const QStringList help{"mnuContents Contents", "-", "mnuAbout About Velquin", "-",
                               "mAlways Always on Top"};
        QTest::newRow("frmLength")
            << CategoryId::Length
            << QStringList{"mnuUnitCategories &Unit Categories", "-", "mnuFont &Font",        "-",
                           "mnuShow &Show Floating ToolBar",     "-", "mnuExit E&xit Program"}
            << help;
        QTest::newRow("frmSquare")
            << CategoryId::Square
            << QStringList{"mnuUnitCategories &Unit Categories",
                           "-",
                           "mnuFont &Font",
                           "-",
                           "mnuShow &Show Floating ToolBar",
                           "-",
                           "mnuExitProgram E&xit Program"}
            << QStringList{"mnuContents Contents", "-", "mnuAbout About Velquin", "-",
                           "mAlways Always On Top"};
        QTest::newRow("frmTemperature")
            << CategoryId::Temperature << QStringList{"mnuUnitCategories &Unit Categories",
                                                      "-",
                                                      "mnuFactors &Factors",
                                                      "-",
                                                      "mnuFont &Font",
                                                      "-",
                                                      "mnuShow &Show Floating ToolBar",
                                                      "-",
                                                      "mnuExit E&xit Program"}
            << help;
        QTest::newRow("frmLiquid")
            << CategoryId::Liquid
            << QStringList{"mnuUnitCategories &Unit Categories", "-", "mnuFont &Font",        "-",
                           "mnuShow &Show Floating ToolBar",     "-", "mnuExit &Exit Program"}
            << help;
        QTest::newRow("frmTime_Vel")
            << CategoryId::TimeVel
            << QStringList{"mnuUnitCategories &Unit Categories", "-", "mnuFont &Font",        "-",
                           "mnuShow &Show Floating ToolBar",     "-", "mnuExit E&xit Program"}
            << QStringList{"mnuContents Contents", "-", "mnuAboutBox About Velquin", "-",
                           "mnuAlways Always on Top"};
        QTest::newRow("frmLuminan")
            << CategoryId::Luminan
            << QStringList{"mnuUnitCategories &Unit Categories", "-", "mnuFont &Font",        "-",
                           "mnuShow &Show Floating Toolbar",     "-", "mnuExit E&xit Program"}
            << help;
    }

    void optionsAndHelpMenus() {
        QFETCH(CategoryId, id);
        QFETCH(QStringList, options);
        QFETCH(QStringList, help);
        QWidget* window = ui->showCategory(id);
        QCOMPARE(describeMenu(window->findChild<QMenu*>("mnuOptions")), options);
        QCOMPARE(describeMenu(window->findChild<QMenu*>("mnuHelp")), help);
        QCOMPARE(describeMenu(window->findChild<QMenu*>("mnuEdit")),
                 (QStringList{"mnuCut Cut", "mnuCopy Copy", "mnuPaste Paste"}));
        QVERIFY(ui->action(window, help.last().section(' ', 0, 0))->isCheckable());
    }

    void factorsOpenTheChartsUnderTheHourglass() {
        QWidget* window = ui->showCategory(CategoryId::Temperature);
        QCOMPARE(describeMenu(window->findChild<QMenu*>("mnuFactors")),
                 (QStringList{"mnuDewPoint Dew Point", "mnuHeatIndex Heat Index",
                              "mnuWindChill Wind Chill"}));
        for (const char* chart : {"mnuDewPoint", "mnuHeatIndex", "mnuWindChill"}) {
            QVERIFY(ui->trigger(window, chart));
            QVERIFY(!QGuiApplication::overrideCursor());
            QVERIFY(window->isVisible());
        }
    }
};

} // namespace vc

QTEST_MAIN(vc::FrameLayoutTest)
#include "frame_layout_test.moc"
