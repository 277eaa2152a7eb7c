// The frame's commands: the clipboard, Erase, the font choice and Always on Top.

#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <bit>
#include <memory>

namespace vc {

// Each test gets a new fixture with the Length window shown; window points at it, and alwaysOnTop
// swaps in its own category's window.
class FrameCommandsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::WindowSetFixture> ui;
    QWidget* window = nullptr;

    QPlainTextEdit* box(const char* name) {
        return window->findChild<QPlainTextEdit*>(QLatin1String(name));
    }

    // Focuses the box with the characters from..to selected.
    QPlainTextEdit* select(const char* name, const QString& text, int from, int to) {
        QPlainTextEdit* focused = box(name);
        focused->setPlainText(text);
        focused->setFocus();
        QTextCursor cursor = focused->textCursor();
        // The anchor is placed at from and the position moved to to, which selects the characters
        // between; with from equal to to nothing is selected, as in the copy nothing selected row.
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        // textCursor() hands back a copy, so the selection takes effect only once the cursor is
        // set back.
        focused->setTextCursor(cursor);
        return focused;
    }

private slots:
    void init() {
        ui = std::make_unique<testing::WindowSetFixture>();
        window = ui->showCategory(CategoryId::Length);
    }
    void cleanup() { ui.reset(); }

    // Every row starts from 12345 in the focused box. Cutting 1..3 leaves 145 and puts 23 on the
    // clipboard; pasting 9 over 1..4 gives 195; pasting an empty clipboard over 0..3 deletes 123,
    // leaving 45; copying with no selection empties a clipboard that held old.
    void clipboard_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("clipboardBefore");
        QTest::addColumn<QString>("boxAfter");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::newRow("cut part of the result") << "mnuCut"
                                                << "Text2" << 1 << 3 << "old"
                                                << "145"
                                                << "23";
        QTest::newRow("copy a selection") << "mnuCopy"
                                          << "Text1" << 0 << 2 << "old"
                                          << "12345"
                                          << "12";
        QTest::newRow("copy nothing selected") << "mnuCopy"
                                               << "Text1" << 2 << 2 << "old"
                                               << "12345"
                                               << "";
        QTest::newRow("paste over a selection") << "mnuPaste"
                                                << "Text2" << 1 << 4 << "9"
                                                << "195"
                                                << "9";
        QTest::newRow("paste is not filtered") << "mnuPaste"
                                               << "Text1" << 5 << 5 << "abc"
                                               << "12345abc"
                                               << "abc";
        QTest::newRow("paste of no text deletes") << "mnuPaste"
                                                  << "Text1" << 0 << 3 << ""
                                                  << "45"
                                                  << "";
    }

    void clipboard() {
        QFETCH(QString, command);
        QFETCH(QString, focused);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, clipboardBefore);
        QFETCH(QString, boxAfter);
        QFETCH(QString, clipboardAfter);
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Clearing first means an empty clipboardBefore leaves no text at all, the case the last
        // row needs.
        clipboard->clear();
        if (!clipboardBefore.isEmpty())
            clipboard->setText(clipboardBefore);
        QPlainTextEdit* target = select(qPrintable(focused), "12345", from, to);
        // QVERIFY fails the row if trigger() reports false for the command.
        QVERIFY(ui->trigger(window, command));
        QCOMPARE(target->toPlainText(), boxAfter);
        QCOMPARE(clipboard->text(), clipboardAfter);
    }

    // The window is made active and awaited before any key is sent, so the shortcuts fire as they
    // would for the user; each key must give the same result as the matching clipboard row.
    void copyKeyRunsTheMenuCommand() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        QPlainTextEdit* focused = select("Text1", "12345", 2, 2);
        QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        select("Text2", "12345", 1, 3);
        QTest::keyClick(box("Text2"), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(box("Text2")->toPlainText(), QStringLiteral("145"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("23"));
    }

    void editShortcuts() {
        QCOMPARE(ui->action(window, "mnuCut")->shortcut(), QKeySequence("Ctrl+X"));
        QCOMPARE(ui->action(window, "mnuCopy")->shortcut(), QKeySequence("Ctrl+C"));
        QCOMPARE(ui->action(window, "mnuPaste")->shortcut(), QKeySequence("Ctrl+V"));
    }

    // Erase is the ToolImage(2) click. It empties both boxes but keeps the captions, the mile tick
    // and the stored result, whose float is compared bit for bit, with no tolerance.
    void eraseEmptiesOnlyTheBoxes() {
        QVERIFY(ui->trigger(window, "FromMiles"));
        ui->setText1(window, "5");
        QVERIFY(ui->trigger(window, "ToKilometers"));
        QTest::mouseClick(window->findChild<QWidget*>("ToolImage(2)"), Qt::LeftButton);
        QCOMPARE(ui->text1(window), QString());
        QCOMPARE(ui->text2(window), QString());
        QCOMPARE(ui->label2(window), QStringLiteral("Mile"));
        QCOMPARE(ui->label3(window), QStringLiteral("Kilometer"));
        QVERIFY(ui->action(window, "FromMiles")->isChecked());
        QCOMPARE(std::bit_cast<quint32>(ui->windows.category(CategoryId::Length).resultValues()[0]),
                 std::bit_cast<quint32>(804.672f));
        // With no energy source the kept result shows again; with the mile ticked the
        // empty box converts as 0.
        QVERIFY(ui->trigger(window, "ToJoule"));
        QCOMPARE(ui->text2(window), QStringLiteral(" 8.04672"));
        QVERIFY(ui->trigger(window, "ToKilometers"));
        QCOMPARE(ui->text2(window), QStringLiteral(" 0"));
    }

    // The fixture's services answer the font dialog with Courier New 14, italic and struck out;
    // the boxes must take the family, size and italic but not the strike-out, while the Data
    // window's Text1 stays Arial.
    void chosenFontGoesToBothBoxes() {
        QFont chosen(QStringLiteral("Courier New"));
        chosen.setPointSizeF(14);
        chosen.setItalic(true);
        chosen.setStrikeOut(true);
        ui->services.fontAnswer = chosen;
        QVERIFY(ui->trigger(window, "mnuFont"));
        // The dialog opens once, parented to the window that issued the command.
        QCOMPARE(ui->services.fontDialogs, 1);
        QCOMPARE(ui->services.fontDialogParent, window);
        for (const char* name : {"Text1", "Text2"}) {
            const QFont font = box(name)->font();
            QCOMPARE(font.family(), QStringLiteral("Courier New"));
            QVERIFY(font.pointSizeF() == 14.0);
            QVERIFY(font.italic());
            QVERIFY(!font.bold());
            QVERIFY(!font.underline());
            QVERIFY(!font.strikeOut());
        }
        QCOMPARE(ui->form(CategoryId::Data)->findChild<QPlainTextEdit*>("Text1")->font().family(),
                 QStringLiteral("Arial"));
    }

    // With no answer the dialog still opens once, and both boxes keep the Arial 10.8 bold they
    // start with.
    void cancelledFontChangesNothing() {
        ui->services.fontAnswer.reset();
        QVERIFY(ui->trigger(window, "mnuFont"));
        QCOMPARE(ui->services.fontDialogs, 1);
        for (const char* name : {"Text1", "Text2"}) {
            const QFont font = box(name)->font();
            QCOMPARE(font.family(), QStringLiteral("Arial"));
            QVERIFY(font.pointSizeF() == 10.8);
            QVERIFY(font.bold());
        }
    }

    // The item's name and caption differ between windows: Square writes On with a capital, and
    // Time_Vel names its item mnuAlways.
    void alwaysOnTop_data() {
        QTest::addColumn<CategoryId>("id");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("frmLength") << CategoryId::Length << "mAlways"
                                   << "Always on Top";
        QTest::newRow("frmSquare") << CategoryId::Square << "mAlways"
                                   << "Always On Top";
        QTest::newRow("frmTime_Vel") << CategoryId::TimeVel << "mnuAlways"
                                     << "Always on Top";
    }

    void alwaysOnTop() {
        QFETCH(CategoryId, id);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        window = ui->showCategory(id);
        // Position and native handle are taken before the first toggle, so both toggles are
        // measured against the window as first shown.
        const QPoint place = window->pos();
        const WId native = window->winId();
        QCOMPARE(ui->action(window, item)->text(), caption);
        // The first pass ticks the item and sets the stay-on-top flag on both the widget and its
        // QWindow; the second pass clears both.
        for (const bool ticked : {true, false}) {
            QVERIFY(ui->trigger(window, item));
            QCOMPARE(ui->action(window, item)->isChecked(), ticked);
            QCOMPARE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), ticked);
            // The live native window changed, not a new one.
            QCOMPARE(window->winId(), native);
            QCOMPARE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), ticked);
            QVERIFY(window->isVisible());
            QCOMPARE(window->pos(), place);
        }
    }
};

} // namespace vc

// QTEST_MAIN supplies main() for this class.
QTEST_MAIN(vc::FrameCommandsTest)
#include "frame_commands_test.moc"
