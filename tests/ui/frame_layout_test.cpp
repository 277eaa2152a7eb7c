// The frame as each window is designed: captions, border, taskbar, places and colours of
// the controls that differ from window to window, and the Options and Help menus.

#include "frame/panel_3d.h"
#include "frame/twips.h"
#include "frame/window_manager_hints.h"
#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace vc {
namespace {

// Renders a menu one line per action: a dash for a separator, otherwise the object name and
// caption, with the shortcut appended when there is one, as in mnuCut Cut Ctrl+X.
QStringList describeMenu(const QMenu* menu) {
    QStringList lines;
    for (const QAction* action : menu->actions())
        if (action->isSeparator())
            lines << QStringLiteral("-");
        else if (action->shortcut().isEmpty())
            lines << action->objectName() + " " + action->text();
        else
            lines << action->objectName() + " " + action->text() + " " +
                         action->shortcut().toString();
    return lines;
}

// A string of count spaces; perWindowSettings puts it before the toolbar caption.
QString blanks(int count) {
    return QString(count, u' ');
}

} // namespace

// Every test gets a new fixture, while the distinct system colours are installed once for the
// whole run.
class FrameLayoutTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::WindowSetFixture> ui;

private slots:
    // Runs before any test, so that kButtonText and kWindowText differ and a palette comparison
    // can tell which role a control uses.
    void initTestCase() { testing::useDistinctSystemColors(); }
    void init() { ui = std::make_unique<testing::WindowSetFixture>(); }
    void cleanup() { ui.reset(); }

    // Places and sizes in the rows are in twips. An empty windowFont means the window sets no font
    // of its own; greyBack says whether its back colour is exactly 192, 192, 192.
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
        QTest::addColumn<QString>("windowFont"); // empty: the platform's
        QTest::addColumn<bool>("greyBack");      // otherwise the platform's
        const QString sansBold = QStringLiteral("MS Sans Serif 7.8 bold");
        // Length and Weight are the only rows with a taskbar button; Weight alone has a title bar,
        // and it alone puts Text1 at 48 twips instead of 60.
        QTest::newRow("frmLength") << CategoryId::Length << "Dunmarrow   Angle, Energy, Length"
                                   << 31 << false << true << QRectF(60, 228, 420, 252) << 972.
                                   << 2208. << false << 5160. << 60. << sansBold << false;
        QTest::newRow("frmSquare") << CategoryId::Square << "Dunmarrow         Area, Mass" << 26
                                   << false << false << QRectF(60, 228, 444, 240) << 936. << 2196.
                                   << true << 5160. << 60. << "Arial 7.8 regular" << false;
        QTest::newRow("frmWeight") << CategoryId::Weight << "Dunmarrow      Density, Volume" << 26
                                   << true << true << QRectF(60, 228, 420, 240) << 996. << 2208.
                                   << false << 5160. << 48. << sansBold << true;
        QTest::newRow("frmElectric") << CategoryId::Electric << "Dunmarrow   Electricity, Magnetism"
                                     << 24 << false << false << QRectF(60, 228, 432, 240) << 924.
                                     << 2220. << false << 5172. << 60. << sansBold << true;
        QTest::newRow("frmTemperature")
            << CategoryId::Temperature << "Dunmarrow   Force, Pressure, Temp" << 26 << false
            << false << QRectF(60, 228, 432, 240) << 1008. << 2220. << false << 5160. << 60.
            << sansBold << true;
        QTest::newRow("frmLiquid") << CategoryId::Liquid << "Dunmarrow       Liquid, Power" << 25
                                   << false << false << QRectF(60, 228, 468, 240) << 936. << 2184.
                                   << false << 5148. << 60. << sansBold << true;
        // Square and Time_Vel are the rows whose hint panel uses the button text colour; Time_Vel
        // sets no window font.
        QTest::newRow("frmTime_Vel")
            << CategoryId::TimeVel << "Dunmarrow       Time, Velocity" << 26 << false << false
            << QRectF(60, 228, 456, 240) << 1008. << 2232. << true << 5160. << 60. << "" << false;
        QTest::newRow("frmLuminan") << CategoryId::Luminan << "Dunmarrow   Acceler, Lunin, Viscos"
                                    << 26 << false << false << QRectF(60, 228, 456, 252) << 1032.
                                    << 2208. << false << 5160. << 60. << sansBold << true;
        QTest::newRow("frmData") << CategoryId::Data << "Dunmarrow   Data, Freq, Sun Units" << 26
                                 << false << false << QRectF(60, 228, 432, 252) << 924. << 2256.
                                 << false << 5160. << 60. << "Arial 7.8 bold" << true;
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
        QFETCH(QString, windowFont);
        QFETCH(bool, greyBack);
        QWidget* window = ui->showCategory(id);
        // place gives a control's geometry within its parent, and text reads its text property.
        auto place = [window](const char* name) {
            return window->findChild<QWidget*>(QLatin1String(name))->geometry();
        };
        auto text = [window](const char* name) {
            return window->findChild<QWidget*>(QLatin1String(name))->property("text").toString();
        };
        QCOMPARE(window->windowTitle(), caption);
        // A window without a title bar is frameless; no row asks for the close or minimise button.
        QCOMPARE(window->windowFlags().testFlag(Qt::FramelessWindowHint), !titleBar);
        QCOMPARE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint), false);
        QCOMPARE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), false);
        // An ordinary window to the window manager, with or without its taskbar button.
        QCOMPARE(window->windowType(), Qt::Window);
        // The hints read back from the window decide whether it shows a taskbar button and a
        // caption-only bar.
        const WindowManagerHints hints = WindowManagerHintsOf(*window);
        QCOMPARE(hints.taskbarButton == TaskbarButton::Shown, taskbar);
        QCOMPARE(hints.captionBar == CaptionBar::CaptionOnly, titleBar);
        // The toolbar caption is the row's count of blanks, then Velquin and two spaces; Length
        // uses 31 blanks.
        QCOMPARE(text("ToolBar"), blanks(toolBarBlanks) + "Velquin  ");
        // Each twip rectangle goes through pixelsOfTwips; Exit sits at 600 twips and the hint
        // panel at 1800, so only their widths come from the row.
        QCOMPARE(place("ToolImage(2)"), testing::pixelsOfTwips(erase));
        QCOMPARE(place("ToolImage(3)"), testing::pixelsOfTwips({600, 228, exitWidth, 240}));
        QCOMPARE(place("SSPanel1"), testing::pixelsOfTwips({1800, 228, hintWidth, 240}));
        QCOMPARE(place("PZPanel1"), testing::pixelsOfTwips({0, 492, mainWidth, 1212}));
        QCOMPARE(place("Text1"), testing::pixelsOfTwips({60, inputTop, 2256, 372}));
        // The hint panel's text takes the button text colour or the window text colour, one per
        // row.
        QCOMPARE(window->findChild<QWidget*>("SSPanel1")->palette().color(QPalette::WindowText),
                 hintButtonText ? testing::kButtonText : testing::kWindowText);
        // WA_SetFont is set only when the window chose a font, which describeFont then reports as
        // family, size and weight, as in MS Sans Serif 7.8 bold.
        QCOMPARE(window->testAttribute(Qt::WA_SetFont), !windowFont.isEmpty());
        if (!windowFont.isEmpty())
            QCOMPARE(testing::describeFont(window->font()), windowFont);
        // The back colour is exactly this grey when the row says greyBack, and something else
        // otherwise.
        QCOMPARE(window->palette().color(QPalette::Window) == QColor(192, 192, 192), greyBack);
        // The menu bar shows the platform's menu colours whatever the window's back colour.
        const QMenuBar* bar = window->findChild<QMenuBar*>();
        // QApplication::palette(bar) gives the platform palette for the menu bar's class; the bar
        // must match it in all four roles.
        const QPalette platform = QApplication::palette(bar);
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::Button, QPalette::WindowText, QPalette::ButtonText})
            QCOMPARE(bar->palette().color(role), platform.color(role));
        // Every menu fits on the bar, which so never shows its overflow chevron.
        const auto* overflow = bar->findChild<QToolButton*>("qt_menubar_ext_button");
        QVERIFY(overflow);
        QVERIFY(!overflow->isVisibleTo(bar));
        // The window is exactly as high as its own menu bar and the client area below it.
        const QWidget* client = qobject_cast<QMainWindow*>(window)->centralWidget();
        QCOMPARE(window->size(),
                 QSize(client->width(), bar->sizeHint().height() + client->height()));
        // The three toolbar captions are the same in every window.
        QCOMPARE(text("ToolImage(2)"), QStringLiteral("Erase"));
        QCOMPARE(text("ToolImage(3)"), QStringLiteral("Exit Program"));
        QCOMPARE(text("SSPanel1"), QStringLiteral("Double-Click to Close Window"));
    }

    // What all nine share: the client area, the unit panels, the boxes and their fonts.
    void sharedLayout() {
        // Measured on the Liquid window; the client area of 1704 twips is the 492-twip toolbar
        // plus the 1212-twip main panel that perWindowSettings pins.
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
        // Label2's text is red, the Erase caption blue and the main panel grey.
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

    // Every control of the frame, in all nine windows: its container, caption, caption
    // alignment, colours and font (an invalid colour or an empty font is one the window
    // does not set; the places are pinned above).
    void frameControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QColor>("textColor");
        QTest::addColumn<QColor>("backColor");
        QTest::addColumn<QString>("font");
        const QColor red(255, 0, 0), blue(0, 0, 255), grey(192, 192, 192), none;
        // centred and leftCentred are the two alignments the panels use besides the toolbar's
        // bottom right and Label2's top centre.
        const int centred = Qt::AlignCenter;
        const int leftCentred = Qt::AlignLeft | Qt::AlignVCenter;
        const QString small = QStringLiteral("Arial 7.8 regular");
        const QString box = QStringLiteral("Arial 10.8 bold");
        // fromLatin1 turns a nullptr caption into a null string, which frameControls skips, while
        // an empty caption demands empty text, as for PZPanel1.
        auto row = [](const char* name, const char* container, const char* caption, int alignment,
                      const QColor& text, const QColor& back, const QString& font) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(container)
                                << QString::fromLatin1(caption) << alignment << text << back
                                << font;
        };
        // The toolbar's caption differs between windows, so its row passes no caption; its
        // alignment puts the text at the bottom right.
        row("ToolBar", "", nullptr, Qt::AlignRight | Qt::AlignBottom, red, grey,
            "Arial 10.2 regular");
        // The Erase and Exit buttons are left aligned, vertically centred and blue.
        row("ToolImage(2)", "ToolBar", "Erase", leftCentred, blue, grey, small);
        row("ToolImage(3)", "ToolBar", "Exit Program", leftCentred, blue, grey, small);
        row("SSPanel1", "ToolBar", "Double-Click to Close Window", centred, none, grey, small);
        // A zero alignment skips the alignment check, the one step that casts the control to
        // Panel3D.
        row("PZPanel1", "", "", 0, none, grey, "");
        row("Label2", "PZPanel1", "Source Units", Qt::AlignHCenter | Qt::AlignTop, red, grey,
            small);
        row("Label3", "Label2", "Target Units", centred, red, grey, small);
        // PZLabel1 sets no caption, colours or font, so only its container is checked.
        row("PZLabel1", "Label2", nullptr, 0, none, none, "");
        row("PZPanel3", "PZPanel1", "", 0, none, grey, "");
        // The two boxes share Arial 10.8 bold and sit in their own panels, Text1 in PZPanel3 and
        // Text2 in Label1.
        row("Text1", "PZPanel3", "", 0, none, none, box);
        row("Label1", "PZPanel1", "", 0, none, grey, "");
        row("Text2", "Label1", "", 0, none, none, box);
    }

    void frameControls() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QString, caption);
        QFETCH(int, alignment);
        QFETCH(QColor, textColor);
        QFETCH(QColor, backColor);
        QFETCH(QString, font);
        // Each row is checked in every category's window; where names the window and control in
        // any failure message.
        for (const CategoryId id : kAllCategories) {
            QWidget* window = ui->showCategory(id);
            const QString where = window->objectName() + " " + name;
            QWidget* control = window->findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(where));
            // The top strip and the main panel fill the client area below the menu bar.
            const QWidget* holder = control->parentWidget();
            // An empty container means the parent is the main window's central widget, which holds
            // ToolBar and PZPanel1.
            QCOMPARE(container.isEmpty()
                         ? holder == qobject_cast<QMainWindow*>(window)->centralWidget()
                         : holder->objectName() == container,
                     true);
            if (!caption.isNull()) {
                // A QPlainTextEdit keeps its text in plainText; the other controls use text.
                const QVariant shown = control->property(
                    qobject_cast<QPlainTextEdit*>(control) ? "plainText" : "text");
                QVERIFY2(shown.toString() == caption, qPrintable(where));
            }
            // Nonzero alignments are compared as ints with the Panel3D's own alignment().
            if (alignment)
                QVERIFY2(int(qobject_cast<Panel3D*>(control)->alignment()) == alignment,
                         qPrintable(where));
            if (textColor.isValid())
                QVERIFY2(control->palette().color(QPalette::WindowText) == textColor,
                         qPrintable(where));
            if (backColor.isValid())
                QVERIFY2(control->palette().color(QPalette::Window) == backColor,
                         qPrintable(where));
            // describeFont gives family, size and weight, compared with strings such as Arial 10.8
            // bold.
            if (!font.isEmpty())
                QVERIFY2(testing::describeFont(control->font()) == font, qPrintable(where));
        }
    }

    // In every window only the two boxes take the focus, Text1 first and at the start.
    void onlyTheBoxesTakeTheFocus() {
        for (const CategoryId id : kAllCategories) {
            QWidget* window = ui->showCategory(id);
            QStringList focusable;
            // focusable lists every child whose policy is not NoFocus, in findChildren order, and
            // must be exactly the two boxes.
            for (const QWidget* control : window->findChildren<QWidget*>())
                if (control->focusPolicy() != Qt::NoFocus)
                    focusable << control->objectName();
            QCOMPARE(focusable, (QStringList{"Text1", "Text2"}));
            QWidget* text1 = window->findChild<QWidget*>("Text1");
            QWidget* text2 = window->findChild<QWidget*>("Text2");
            QCOMPARE(window->focusWidget(), text1);
            // Walks the focus chain past controls that take no focus; the check above has shown
            // that only Text1 and Text2 take it, so the loop stops at one of them.
            auto nextBox = [](QWidget* from) {
                QWidget* next = from->nextInFocusChain();
                while (next->focusPolicy() == Qt::NoFocus)
                    next = next->nextInFocusChain();
                return next;
            };
            // Text1 leads to Text2 and Text2 back to Text1, so tabbing cycles between the two
            // boxes.
            QCOMPARE(nextBox(text1), text2);
            QCOMPARE(nextBox(text2), text1);
        }
    }

    // The menus differ in details: Square names Exit mnuExitProgram, Liquid marks Exit with &E,
    // Temperature adds Factors, Luminan and Data write Toolbar in lower case, Square and Weight
    // write On with a capital, and Time_Vel names mnuAboutBox and mnuAlways.
    void optionsAndHelpMenus_data() {
        QTest::addColumn<CategoryId>("id");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("help");
        // The Help list that the rows without their own list share.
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
        QTest::newRow("frmWeight")
            << CategoryId::Weight
            << QStringList{"mnuUnitCategories &Unit Categories", "-", "mnuFont &Font",        "-",
                           "mnuShow &Show Floating ToolBar",     "-", "mnuExit E&xit Program"}
            << QStringList{"mnuContents Contents", "-", "mnuAbout About Velquin", "-",
                           "mAlways Always On Top"};
        QTest::newRow("frmElectric")
            << CategoryId::Electric
            << QStringList{"mnuUnitCategories &Unit Categories", "-", "mnuFont &Font",        "-",
                           "mnuShow &Show Floating ToolBar",     "-", "mnuExit E&xit Program"}
            << help;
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
        QTest::newRow("frmData")
            << CategoryId::Data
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
        // Only the three Edit items have shortcut keys.
        QCOMPARE(
            describeMenu(window->findChild<QMenu*>("mnuEdit")),
            (QStringList{"mnuCut Cut Ctrl+X", "mnuCopy Copy Ctrl+C", "mnuPaste Paste Ctrl+V"}));
        // Each entry splits at its first blank into the menu's object name and its title.
        const QStringList titles{"mnuEdit &Edit", "mnuOptions &Options", "mnuHelp &Help"};
        for (const QString& title : titles)
            QCOMPARE(window->findChild<QMenu*>(title.section(' ', 0, 0))->title(),
                     title.section(' ', 1));
        // The last Help entry's name, such as mAlways or mnuAlways, must be a checkable action.
        QVERIFY(ui->action(window, help.last().section(' ', 0, 0))->isCheckable());
    }

    // Temperature's Factors submenu holds the three charts; after each chart command returns, no
    // override cursor may be left set and the window must still be visible.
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

// QTEST_MAIN supplies main() for this class.
QTEST_MAIN(vc::FrameLayoutTest)
#include "frame_layout_test.moc"
