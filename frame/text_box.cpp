#include "text_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace vc {

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    document()->setDocumentMargin(1);
}

void TextBox::setKeyFilter(KeyFilter filter) {
    keyFilter_ = std::move(filter);
    // Composed input would bypass the filter; the box takes plain keys only.
    setAttribute(Qt::WA_InputMethodEnabled, !keyFilter_);
}

// Ctrl+X, Ctrl+C and Ctrl+V, and the platform's other keys for them, belong to the
// window's Edit menu, whose commands differ from the box's own (a copy of nothing empties
// the clipboard).
bool TextBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
            key->matches(QKeySequence::Paste)) {
            event->ignore();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // Delete edits the text like the arrow keys move the caret; it types no character,
    // although X11 hands it on with the text 127.
    if (keyFilter_ && event->key() != Qt::Key_Delete) {
        const int selectionStart = textCursor().selectionStart();
        for (const QChar character : event->text()) {
            if (keyFilter_(character.unicode(), selectionStart) == 0) {
                event->accept();
                return;
            }
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

// The middle button pastes X11's primary selection where it is released, as Linux programs
// do. With no selection, or one without text, it does nothing at all: Qt's own paste moves
// the caret first, and Qt 6.4's dies of a selection that no program owns.
void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton) {
        QPlainTextEdit::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const QMimeData* selection = QGuiApplication::clipboard()->mimeData(QClipboard::Selection);
    if (!selection || !canInsertFromMimeData(selection))
        return;
    setTextCursor(cursorForPosition(event->position().toPoint()));
    insertFromMimeData(selection);
}

// What is dropped or middle-clicked goes in as plain text, as a paste does. Qt 6.4's own
// reads the first of the formats even when there are none, as for an X selection that no
// program owns, and takes a first format of Markdown for formatted text, pictures and all.
void TextBox::insertFromMimeData(const QMimeData* source) {
    insertPlainText(source->text());
}

} // namespace vc
