// The input box's key filter: the rule itself, and what typing into the boxes leaves.

#include "frame/numeric_key_filter.h"
#include "tests/ui/ui_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace vc {

// Each test function gets a fresh window set with the Length window shown (init, cleanup), so
// every row starts from empty boxes and nothing typed in one row reaches the next.
class KeyFilterTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::WindowSetFixture> ui;

    // Looks a box up by objectName in the Length form; these tests use Text1 as the filtered input
    // box and Text2 as the result box.
    QPlainTextEdit* box(const char* name) {
        return ui->form(CategoryId::Length)->findChild<QPlainTextEdit*>(QLatin1String(name));
    }

private slots:
    void init() {
        ui = std::make_unique<testing::WindowSetFixture>();
        ui->showCategory(CategoryId::Length);
    }
    void cleanup() { ui.reset(); }

    // Each row gives a character code, the selection start when it is typed, and what
    // NumericKeyFilter returns: the code itself when the key is kept, 0 when it is swallowed.
    // Control codes up to 31 are kept at any place, and 32 is not. Digits 48 to 57 are kept, and
    // their neighbours 47 and 58 are not. A point (46) is kept at 0 and at 7. A minus (45) is kept
    // only at selection start 0: 45 at 0 gives 45, but 45 at 1 gives 0.
    void rule_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("left");
        QTest::newRow("backspace") << 8 << 3 << 8;
        QTest::newRow("enter") << 13 << 0 << 13;
        QTest::newRow("last control code") << 31 << 2 << 31;
        QTest::newRow("blank") << 32 << 0 << 0;
        QTest::newRow("plus") << 43 << 0 << 0;
        QTest::newRow("comma") << 44 << 1 << 0;
        QTest::newRow("minus at the start") << 45 << 0 << 45;
        QTest::newRow("minus after the start") << 45 << 1 << 0;
        QTest::newRow("point at the start") << 46 << 0 << 46;
        QTest::newRow("point further on") << 46 << 7 << 46;
        QTest::newRow("slash") << 47 << 0 << 0;
        QTest::newRow("zero") << 48 << 4 << 48;
        QTest::newRow("nine") << 57 << 0 << 57;
        QTest::newRow("colon") << 58 << 0 << 0;
        QTest::newRow("letter E") << 69 << 1 << 0;
        QTest::newRow("letter a") << 97 << 0 << 0;
        QTest::newRow("e acute") << 0xE9 << 0 << 0;
    }

    // Calls the rule directly with no widget, so these rows check the rule on its own.
    void rule() {
        QFETCH(int, code);
        QFETCH(int, selectionStart);
        QFETCH(int, left);
        QCOMPARE(NumericKeyFilter(code, selectionStart), left);
    }

    // The caret column: a place, or -1 for the whole text selected.
    void typingIntoTheInputBox_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        // The filter does not count points, so each of the two points in "1.2.3" passes.
        QTest::newRow("points pass any number of times") << "" << 0 << "1.2.3"
                                                         << "1.2.3";
        QTest::newRow("minus before a digit") << "5" << 0 << "-"
                                              << "-5";
        QTest::newRow("minus after a digit") << "5" << 1 << "-"
                                             << "5";
        // Only the selection start is checked, not whether a minus is already there, so a second
        // minus at place 0 stays.
        QTest::newRow("second minus at the start") << "-5" << 0 << "-"
                                                   << "--5";
        // With the whole text selected the selection starts at 0, so the minus is kept and
        // replaces "123".
        QTest::newRow("minus over the whole text") << "123" << -1 << "-"
                                                   << "-";
        // The caret stands after the 7, and the blank, letter, comma and plus are each swallowed.
        QTest::newRow("blank, letter, comma, plus") << "7" << 1 << " a,+"
                                                    << "7";
    }

    void typingIntoTheInputBox() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QPlainTextEdit* input = box("Text1");
        input->setPlainText(before);
        QTextCursor cursor = input->textCursor();
        // Selecting the whole document puts the selection start at 0 while keeping text to be
        // replaced.
        if (caret < 0)
            cursor.select(QTextCursor::Document);
        else
            cursor.setPosition(caret);
        input->setTextCursor(cursor);
        // keyClicks types one character at a time, so the filter sees each one with the caret
        // where the previous character left it.
        QTest::keyClicks(input, typed);
        QCOMPARE(input->toPlainText(), after);
    }

    // Backspace is code 8, a kept control code, so it still deletes from the box.
    void backspaceEditsTheInputBox() {
        QPlainTextEdit* input = box("Text1");
        QTest::keyClicks(input, "12");
        QTest::keyClick(input, Qt::Key_Backspace);
        QCOMPARE(input->toPlainText(), QStringLiteral("1"));
    }

    // X11 gives the Delete key the text 127, other window systems none; either way it is
    // an editing key that the filter does not see.
    void deleteKeyEditsTheInputBox_data() {
        QTest::addColumn<QString>("keyText");
        QTest::newRow("Delete as X11 reports it") << QString(QChar(127));
        QTest::newRow("Delete without text") << QString();
    }

    void deleteKeyEditsTheInputBox() {
        QFETCH(QString, keyText);
        QPlainTextEdit* input = box("Text1");
        input->setPlainText(QStringLiteral("-12"));
        QTextCursor cursor = input->textCursor();
        cursor.setPosition(1);
        input->setTextCursor(cursor);
        // The event is built by hand so that each row can choose the text that the Delete key
        // carries. With the caret at 1 in "-12", Delete removes the "1".
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, keyText);
        QApplication::sendEvent(input, &press);
        QCOMPARE(input->toPlainText(), QStringLiteral("-2"));
    }

    // Text2 has no filter, so a comma, a blank and a minus after the start all stay.
    void theResultBoxTakesEveryKey() {
        QPlainTextEdit* result = box("Text2");
        QTest::keyClicks(result, "a, +-");
        QCOMPARE(result->toPlainText(), QStringLiteral("a, +-"));
    }
};

} // namespace vc

QTEST_MAIN(vc::KeyFilterTest)
#include "key_filter_test.moc"
