/*
 * Implements Services with Qt's modal dialogs and an immediate end of the process.
 */
#include "services.h"

#include <QFontDialog>
#include <QMessageBox>

#include <cstdlib>

namespace vc {

void DesktopServices::showMessage(QWidget* parent, MessageIcon icon, const QString& title,
                                  const QString& text) {
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    title, text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QFont> DesktopServices::chooseFont(QWidget* parent) {
    bool accepted = false;
    // An accepted dialog gives the chosen font, while Cancel leaves accepted false and gives
    // nullopt.
    const QFont font = QFontDialog::getFont(&accepted, QFont(), parent);
    if (!accepted)
        return std::nullopt;
    return font;
}

void DesktopServices::endProgram() {
    // _Exit runs no static destructors or atexit handlers, so nothing of the program runs after
    // it.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace vc
