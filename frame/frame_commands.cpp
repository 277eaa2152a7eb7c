/*
 * Carries out the frame's editing commands on a plain-text box through the application clipboard,
 * and the font and Erase commands on the input and result boxes together. Cut is Copy followed by
 * replacing the selection with nothing. The font comes from Services, and only its family, size,
 * bold, italic and underline are copied onto each box's own font.
 */
#include "frame_commands.h"

#include "services.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace vc {
namespace {

// A selection's text with its paragraph breaks as plain line breaks.
QString selectedPlainText(const QPlainTextEdit& box) {
    // selectedText marks line breaks with the Unicode paragraph separator, which other programs
    // would not read as a new line.
    QString text = box.textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void replaceSelection(QPlainTextEdit& box, const QString& text) {
    QTextCursor cursor = box.textCursor();
    // With no selection the text goes in at the cursor, so pasting an empty clipboard or cutting
    // nothing leaves the box as it was.
    cursor.insertText(text);
    // The edited cursor is a copy; setting it back moves the box's caret past the inserted text.
    box.setTextCursor(cursor);
}

void applyFont(QPlainTextEdit& box, const QFont& chosen) {
    // Starting from the box's current font keeps every property the dialog's choice does not
    // cover.
    QFont font = box.font();
    font.setFamily(chosen.family());
    font.setPointSizeF(chosen.pointSizeF());
    font.setBold(chosen.bold());
    font.setItalic(chosen.italic());
    font.setUnderline(chosen.underline());
    box.setFont(font);
}

} // namespace

void CopyToClipboard(QPlainTextEdit& box) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // An empty selection puts an empty string on the clipboard.
    clipboard->setText(selectedPlainText(box));
}

void CutToClipboard(QPlainTextEdit& box) {
    CopyToClipboard(box);
    replaceSelection(box, QString());
}

void PasteFromClipboard(QPlainTextEdit& box) {
    replaceSelection(box, QGuiApplication::clipboard()->text());
}

void ApplyChosenFont(Services& services, QWidget* parent, QPlainTextEdit& input,
                     QPlainTextEdit& result) {
    // An empty result is the dialog's Cancel, and then neither box changes.
    const std::optional<QFont> chosen = services.chooseFont(parent);
    if (!chosen)
        return;
    applyFont(input, *chosen);
    applyFont(result, *chosen);
}

void EraseFields(QPlainTextEdit& input, QPlainTextEdit& result) {
    input.setPlainText(QString());
    result.setPlainText(QString());
}

} // namespace vc
