// The gestures that X11 gives the input and result boxes beyond the design's, by real
// events: the middle button, which pastes the primary selection, the right button and the
// wheel; and the platform's further Cut, Copy and Paste keys. Each runs with no program
// owning the X selections, or with another program (xclip) owning one: the program lives
// on, and the box holds what it should.

#include "tests/desktop/desktop_session.h"
#include "tests/desktop/desktop_windows.h"
#include "tests/desktop/user_input.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStyleHints>
#include <QTest>

#include <memory>

namespace vc::desktop {
namespace {

enum class Gesture {
    MiddleClick,
    MiddleDoubleClick,
    RightClick,
    WheelUp,
    WheelDown,
    ShiftInsert,
    CtrlInsert,
    ShiftDelete
};

// What xdotool does for a gesture, with the pointer over the box and the box focused; the
// event the gesture ends with, at the box (keys) or its viewport (the mouse), and how many.
struct GestureEvents {
    QStringList xdotool;
    QEvent::Type last;
    int count;
};

GestureEvents eventsOf(Gesture gesture) {
    switch (gesture) {
    case Gesture::MiddleClick:
        return {{"click", "2"}, QEvent::MouseButtonRelease, 1};
    case Gesture::MiddleDoubleClick:
        return {{"click", "--repeat", "2", "2"}, QEvent::MouseButtonRelease, 2};
    case Gesture::RightClick:
        return {{"click", "3"}, QEvent::MouseButtonRelease, 1};
    case Gesture::WheelUp:
        return {{"click", "4"}, QEvent::Wheel, 1};
    case Gesture::WheelDown:
        return {{"click", "5"}, QEvent::Wheel, 1};
    case Gesture::ShiftInsert:
        return {{"key", "shift+Insert"}, QEvent::KeyRelease, 2};
    case Gesture::CtrlInsert:
        return {{"key", "ctrl+Insert"}, QEvent::KeyRelease, 2};
    case Gesture::ShiftDelete:
        return {{"key", "shift+Delete"}, QEvent::KeyRelease, 2};
    }
    return {};
}

// Another program owning an X selection ("primary", "clipboard") with a text while this
// lives.
class SelectionHeldElsewhere {
public:
    SelectionHeldElsewhere(const QString& selection, const QString& text) {
        xclip_.start(QStringLiteral("xclip"),
                     {QStringLiteral("-quiet"), QStringLiteral("-selection"), selection});
        xclip_.write(text.toUtf8());
        xclip_.closeWriteChannel();
    }
    ~SelectionHeldElsewhere() {
        xclip_.kill();
        xclip_.waitForFinished();
    }
    SelectionHeldElsewhere(const SelectionHeldElsewhere&) = delete;
    SelectionHeldElsewhere& operator=(const SelectionHeldElsewhere&) = delete;

private:
    QProcess xclip_;
};

const QString kBefore = QStringLiteral("12345");
const QString kEmpty;
const QString kNobody; // as the selection that is held: none is
const QString kPrimary = QStringLiteral("primary");
const QString kClipboard = QStringLiteral("clipboard");

} // namespace

class TextBoxGesturesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<DesktopWindows> ui;

    // Focuses the box by a left click, as the user would, and puts kBefore in it with the
    // characters from..to selected. (Its window becomes active, so keys go to it; and a
    // left click between two rows' gestures keeps them from making a double-click.)
    bool focusWithText(QPlainTextEdit* box, QPoint place, int from, int to) {
        box->setPlainText(kBefore);
        const auto* releases = new EventCounter(box->viewport(), QEvent::MouseButtonRelease);
        if (!clickAt(place) || !waitFor([&] {
                return releases->count() == 1 && box->hasFocus() && box->window()->isActiveWindow();
            }))
            return false;
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        return true;
    }

    bool owned(const char* selection) const { return ui->wm.selectionOwner(selection) != 0; }

private slots:
    // However slowly a loaded machine handles the clicks, two clicks at one place are a
    // double-click to the window system.
    void initTestCase() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(20000); }
    void init() { ui = std::make_unique<DesktopWindows>(); }
    void cleanup() { ui.reset(); }

    // The box holds kBefore with "23" selected, or the caret after "123" with nothing
    // selected. Another program holds the selection named by "held" with "heldText", or
    // none does. The box's text afterwards is "after"; when that is kBefore, its caret and
    // selection are as they were.
    void gesture_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("heldText");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::newRow("middle click, input box, no owner")
            << "Text1" << true << kNobody << kEmpty << Gesture::MiddleClick << kBefore << kEmpty;
        QTest::newRow("middle click, result box, no owner")
            << "Text2" << true << kNobody << kEmpty << Gesture::MiddleClick << kBefore << kEmpty;
        QTest::newRow("middle double-click, input box, no owner")
            << "Text1" << true << kNobody << kEmpty << Gesture::MiddleDoubleClick << kBefore
            << kEmpty;
        QTest::newRow("middle double-click, result box, no owner")
            << "Text2" << true << kNobody << kEmpty << Gesture::MiddleDoubleClick << kBefore
            << kEmpty;
        QTest::newRow("middle click, input box, primary held")
            << "Text1" << true << kPrimary << "12.5" << Gesture::MiddleClick << "1234512.5"
            << kEmpty;
        QTest::newRow("middle click, result box, primary held")
            << "Text2" << false << kPrimary << "12.5" << Gesture::MiddleClick << "1234512.5"
            << kEmpty;
        QTest::newRow("middle double-click, input box, primary held")
            << "Text1" << false << kPrimary << "12.5" << Gesture::MiddleDoubleClick
            << "1234512.512.5" << kEmpty;
        QTest::newRow("middle double-click, result box, primary held")
            << "Text2" << true << kPrimary << "12.5" << Gesture::MiddleDoubleClick
            << "1234512.512.5" << kEmpty;
        QTest::newRow("middle click pastes unfiltered, as a paste does")
            << "Text1" << true << kPrimary << "x-1" << Gesture::MiddleClick << "12345x-1" << kEmpty;
        QTest::newRow("middle click, input box, empty primary held")
            << "Text1" << true << kPrimary << kEmpty << Gesture::MiddleClick << kBefore << kEmpty;
        QTest::newRow("right click, input box")
            << "Text1" << true << kNobody << kEmpty << Gesture::RightClick << kBefore << kEmpty;
        QTest::newRow("wheel up, input box")
            << "Text1" << true << kNobody << kEmpty << Gesture::WheelUp << kBefore << kEmpty;
        QTest::newRow("wheel down, result box")
            << "Text2" << false << kNobody << kEmpty << Gesture::WheelDown << kBefore << kEmpty;
        QTest::newRow("Shift+Insert, input box, no owner: a paste of nothing deletes")
            << "Text1" << true << kNobody << kEmpty << Gesture::ShiftInsert << "145" << kEmpty;
        QTest::newRow("Shift+Insert, result box, no owner")
            << "Text2" << true << kNobody << kEmpty << Gesture::ShiftInsert << "145" << kEmpty;
        QTest::newRow("Shift+Insert, input box, clipboard held")
            << "Text1" << true << kClipboard << "12.5" << Gesture::ShiftInsert << "112.545"
            << "12.5";
        QTest::newRow("Ctrl+Insert, input box, no owner")
            << "Text1" << true << kNobody << kEmpty << Gesture::CtrlInsert << kBefore << "23";
        QTest::newRow("Ctrl+Insert of nothing empties the clipboard")
            << "Text2" << false << kClipboard << "12.5" << Gesture::CtrlInsert << kBefore << kEmpty;
        QTest::newRow("Shift+Delete, result box, clipboard held")
            << "Text2" << true << kClipboard << "12.5" << Gesture::ShiftDelete << "145"
            << "23";
        QTest::newRow("Shift+Delete of nothing empties the clipboard")
            << "Text1" << false << kClipboard << "12.5" << Gesture::ShiftDelete << kBefore
            << kEmpty;
    }

    void gesture() {
        QFETCH(QString, box);
        QFETCH(bool, selected);
        QFETCH(QString, held);
        QFETCH(QString, heldText);
        QFETCH(Gesture, gesture);
        QFETCH(QString, after);
        QFETCH(QString, clipboardAfter);
        ui->windows.launcherButtonClicked(2); // "Angle, Energy, Length"
        QWidget* form = ui->windows.category(CategoryId::Length).form();
        QVERIFY(ui->shown(form));
        auto* target = form->findChild<QPlainTextEdit*>(box);
        // Right of the text, where a paste of the selection goes at its end.
        const QPoint place = target->mapToGlobal(QPoint(target->width() - 8, target->height() / 2));
        const int from = selected ? 1 : 3;
        QVERIFY(focusWithText(target, place, from, 3));

        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear(QClipboard::Clipboard);
        clipboard->clear(QClipboard::Selection);
        std::unique_ptr<SelectionHeldElsewhere> holder;
        if (!held.isEmpty())
            holder = std::make_unique<SelectionHeldElsewhere>(held, heldText);
        QVERIFY(waitFor([&] {
            return owned("PRIMARY") == (held == kPrimary) &&
                   owned("CLIPBOARD") == (held == kClipboard);
        }));

        const GestureEvents events = eventsOf(gesture);
        QObject* receiver =
            events.last == QEvent::KeyRelease ? static_cast<QObject*>(target) : target->viewport();
        const auto* ends = new EventCounter(receiver, events.last);
        QVERIFY(xdotool(events.xdotool));
        QVERIFY(waitFor([&] { return ends->count() == events.count; }));

        QVERIFY(form->isVisible());
        QCOMPARE(target->toPlainText(), after);
        if (after == kBefore) {
            QCOMPARE(target->textCursor().anchor(), from);
            QCOMPARE(target->textCursor().position(), 3);
        }
        QCOMPARE(clipboard->text(), clipboardAfter);
    }
};

} // namespace vc::desktop

VC_DESKTOP_TEST_MAIN(vc::desktop::TextBoxGesturesTest)
#include "text_box_gestures_test.moc"
