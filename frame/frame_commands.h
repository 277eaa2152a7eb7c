#pragma once
// The commands of the frame that act on the two boxes: the clipboard, the font choice
// and Erase.

class QPlainTextEdit;
class QWidget;

namespace vc {

class Services;

void CutToClipboard(QPlainTextEdit& box);
void CopyToClipboard(QPlainTextEdit& box);
void PasteFromClipboard(QPlainTextEdit& box);

// Applies the font chosen in the font dialog to both boxes: name, size, bold, italic and
// underline; Cancel changes nothing.
void ApplyChosenFont(Services& services, QWidget* parent, QPlainTextEdit& input,
                     QPlainTextEdit& result);

void EraseFields(QPlainTextEdit& input, QPlainTextEdit& result);

} // namespace vc
