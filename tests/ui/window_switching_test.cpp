// Start-up and the moves between windows: the launcher alone at first, its twelve
// buttons, and the 72 "&Unit Categories" entries.

#include "frame/twips.h"
#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

namespace vc {
namespace {

using testing::WindowSetFixture;

// Builds the QString from the view's data and size, because a std::string_view need not end in a
// null character.
QString nameOf(CategoryId id) {
    const std::string_view name = categoryTable(id).windowName;
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

} // namespace

class WindowSwitchingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowSetFixture> ui;

    // After a switch to the target: it alone of the nine is visible, all nine exist, and
    // the launcher is still shown.
    void verifyOnlyVisible(CategoryId target) {
        // QVERIFY2 names the category that failed; every category must stay loaded, and only the
        // target may be visible.
        for (const CategoryId id : kAllCategories) {
            QVERIFY2(ui->windows.category(id).exists(), qPrintable(nameOf(id)));
            QCOMPARE(ui->form(id)->isVisible(), id == target);
        }
        QVERIFY(ui->windows.launcher()->isVisible());
    }

private slots:
    void init() { ui = std::make_unique<WindowSetFixture>(); }
    void cleanup() { ui.reset(); }

    // At start-up only the launcher is loaded: no category window and no About window exist yet.
    void startsWithTheLauncherAloneTopmostAtTheTopCentre() {
        LauncherForm* launcher = ui->windows.launcher();
        QVERIFY(launcher->isVisible());
        // The launcher's object name and caption are checked character for character, spaces
        // included.
        QCOMPARE(launcher->objectName(), QStringLiteral("frmFloatIngToolBar"));
        QCOMPARE(launcher->windowTitle(), QStringLiteral("Dunmarrow     Floating ToolBar"));
        QVERIFY(launcher->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(launcher->frameGeometry().top(), 0);
        // 5052 twips wide on a screen of whole pixels: (SW - W) / 2 in twips, then pixels.
        QCOMPARE(launcher->frameGeometry().left(),
                 qRound((screen.width() * 15 - launcher->frameGeometry().width() * 15) / 2.0 / 15));
        // Up to this point no category or About window may exist, so the launcher must be able to
        // start without them.
        for (const CategoryId id : kAllCategories)
            QVERIFY(!ui->windows.category(id).exists());
        QVERIFY(!ui->windows.about().exists());
    }

    // A fixed window with a caption bar and a taskbar button but no control box, light
    // grey, whose captionless Toolbar panel overhangs the client area.
    void launcherDesign() {
        // The launcher keeps a caption bar but has no close, minimise or maximise button and no
        // system menu. Its size is fixed because the minimum equals the maximum.
        LauncherForm* launcher = ui->windows.launcher();
        QVERIFY(!launcher->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(launcher->windowFlags().testFlag(Qt::WindowTitleHint));
        for (const Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                            Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
            QVERIFY(!launcher->windowFlags().testFlag(button));
        QCOMPARE(launcher->windowType(), Qt::Window);
        QCOMPARE(launcher->minimumSize(), launcher->maximumSize());
        QVERIFY(!launcher->windowIcon().isNull());
        QCOMPARE(launcher->palette().color(QPalette::Window), QColor(192, 192, 192));
        const QWidget* toolbar = launcher->findChild<QWidget*>(QStringLiteral("Toolbar"));
        QVERIFY(toolbar);
        // The Toolbar panel's left edge is at -12 twips, to the left of the client area; this is
        // the overhang the comment above describes.
        QCOMPARE(toolbar->geometry(), twipsToPixels(TwipRect{-12, 0, 7212, 1164}));
        QCOMPARE(toolbar->property("text").toString(), QString());
        QCOMPARE(launcher->findChildren<QPushButton*>().size(), 12);
    }

    // One row per launcher button, listed in screen order. The nine red buttons open a category
    // window; the three blue command buttons have target -1.
    void launcherButtons_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("target"); // the category shown, or -1
        const QColor red(255, 0, 0), blue(0, 0, 255);
        // Builds the row name in the same form as the button's object name.
        auto row = [](int index) {
            return QByteArray("ToolImage(") + QByteArray::number(index) + ")";
        };
        // Places in pixels of the twips 12/1692/3372 across and 24/240/456/672 down.
        QTest::newRow(row(12)) << 12 << "Acceler, Lumin, Viscos" << red << QRect(1, 2, 112, 15)
                               << int(CategoryId::Luminan);
        QTest::newRow(row(13)) << 13 << "Data, Freq, Sun Units " << red << QRect(113, 2, 112, 15)
                               << int(CategoryId::Data);
        QTest::newRow(row(6)) << 6 << "Force, Pressure, Temp" << red << QRect(225, 2, 112, 15)
                              << int(CategoryId::Temperature);
        QTest::newRow(row(2)) << 2 << "Angle, Energy, Length" << red << QRect(1, 16, 112, 15)
                              << int(CategoryId::Length);
        QTest::newRow(row(4)) << 4 << "Density, Volume" << red << QRect(113, 16, 112, 15)
                              << int(CategoryId::Weight);
        QTest::newRow(row(7)) << 7 << "Liquid, Power" << red << QRect(225, 16, 112, 15)
                              << int(CategoryId::Liquid);
        QTest::newRow(row(3)) << 3 << "Area, Mass" << red << QRect(1, 30, 112, 16)
                              << int(CategoryId::Square);
        QTest::newRow(row(5)) << 5 << "Electricity, Magnetism" << red << QRect(113, 30, 112, 16)
                              << int(CategoryId::Electric);
        QTest::newRow(row(8)) << 8 << "Time, Velocity" << red << QRect(225, 30, 112, 16)
                              << int(CategoryId::TimeVel);
        QTest::newRow(row(9)) << 9 << "Hide Floating Toolbar" << blue << QRect(1, 45, 112, 15)
                              << -1;
        QTest::newRow(row(10)) << 10 << "Help" << blue << QRect(113, 45, 112, 15) << -1;
        QTest::newRow(row(11)) << 11 << "Exit Program" << blue << QRect(225, 45, 112, 15) << -1;
    }

    // Each button is found by object name, then its caption, text colour, pixel geometry and font
    // are checked before it is clicked.
    void launcherButtons() {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QColor, color);
        QFETCH(QRect, place);
        QFETCH(int, target);
        auto* button = ui->windows.launcher()->findChild<QPushButton*>(
            QStringLiteral("ToolImage(%1)").arg(index));
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->palette().color(QPalette::ButtonText), color);
        QCOMPARE(button->geometry(), place);
        QCOMPARE(testing::describeFont(button->font()), QStringLiteral("Arial 7.8 regular"));
        button->click();
        // Only the category buttons are checked after the click: one window shown and no message
        // box. The three command buttons are checked by the tests that follow.
        if (target >= 0) {
            verifyOnlyVisible(CategoryId(target));
            QVERIFY(ui->services.messages.empty());
        }
    }

    // Button 9 must hide the launcher alone; mnuShow must bring it back at its old position and
    // still topmost.
    void hideButtonHidesOnlyTheLauncherAndShowToolbarBringsItBack() {
        QWidget* length = ui->showCategory(CategoryId::Length);
        const QPoint place = ui->windows.launcher()->pos();
        ui->windows.launcherButtonClicked(9);
        QVERIFY(!ui->windows.launcher()->isVisible());
        QVERIFY(length->isVisible());
        QVERIFY(ui->trigger(length, "mnuShow"));
        QVERIFY(ui->windows.launcher()->isVisible());
        QCOMPARE(ui->windows.launcher()->pos(), place);
        QVERIFY(ui->windows.launcher()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void helpShowsTheNoticeAndPutsThePointerBack() {
        // A cursor set beforehand shows whether the help notice puts back the pointer it found,
        // rather than clearing it.
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        ui->windows.launcherButtonClicked(10);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        QGuiApplication::restoreOverrideCursor();
        QWidget* data = ui->showCategory(CategoryId::Data);
        QVERIFY(ui->trigger(data, "mnuContents"));
        // Help from the launcher and from the Data menu each record exactly one message box.
        QCOMPARE(ui->services.messages.size(), std::size_t(2));
        // Each box opens above the window whose command raised it.
        QCOMPARE(ui->services.messages[0].parent, ui->windows.launcher());
        QCOMPARE(ui->services.messages[1].parent, data);
        for (const testing::RecordedMessage& message : ui->services.messages) {
            QCOMPARE(message.icon, MessageIcon::Information);
            QCOMPARE(message.title, QStringLiteral("Help File"));
            // Each recorded box had the hourglass set while it was up, and no override cursor may
            // be left once the test restores its own.
            QVERIFY(message.hourglass);
            QCOMPARE(message.text, QStringLiteral("Please consult the WordPad document for "
                                                  "help with this program. Thank you."));
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The exit service only counts calls, so all three routes can be checked in one test: the
    // launcher button, the menu entry and a single click on the exit tool image.
    void exitEndsTheProgramFromTheLauncherTheMenuAndTheButton() {
        ui->windows.launcherButtonClicked(11);
        QCOMPARE(ui->services.exits, 1);
        QWidget* square = ui->showCategory(CategoryId::Square);
        QVERIFY(ui->trigger(square, "mnuExitProgram"));
        QCOMPARE(ui->services.exits, 2);
        auto* exitButton = square->findChild<QWidget*>(QStringLiteral("ToolImage(3)"));
        QTest::mouseClick(exitButton, Qt::LeftButton);
        QCOMPARE(ui->services.exits, 3);
    }

    // One row for each entry of every category window's Unit Categories menu, named after the
    // window and the entry, with the category the entry should show.
    void everyUnitCategoriesEntryShowsItsWindowAndHidesTheOthers_data() {
        QTest::addColumn<CategoryId>("holder");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<CategoryId>("target");
        for (const CategoryId holder : kAllCategories)
            for (const UnitCategoryEntry& entry : unitCategoryEntries(holder)) {
                const QString name =
                    QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()));
                QTest::addRow("%s %s", qPrintable(nameOf(holder)), qPrintable(name))
                    << holder << name
                    << QString::fromUtf8(entry.caption.data(), qsizetype(entry.caption.size()))
                    << entry.target;
            }
    }

    // Each entry must be an action of the mnuUnitCategories menu with the expected caption.
    // Triggering it must leave only its target visible and no override cursor.
    void everyUnitCategoriesEntryShowsItsWindowAndHidesTheOthers() {
        QFETCH(CategoryId, holder);
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        QFETCH(CategoryId, target);
        QWidget* window = ui->showCategory(holder);
        QAction* action = ui->action(window, entry);
        QVERIFY(action);
        QCOMPARE(action->parent()->objectName(), QStringLiteral("mnuUnitCategories"));
        QCOMPARE(action->text(), caption);
        QVERIFY(ui->trigger(window, entry));
        verifyOnlyVisible(target);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

} // namespace vc

// Supplies main() for this test binary; the moc include is needed for the Q_OBJECT class declared
// in this file.
QTEST_MAIN(vc::WindowSwitchingTest)
#include "window_switching_test.moc"
