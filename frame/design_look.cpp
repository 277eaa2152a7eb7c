/*
 * Turns the design's font records and colour indices into Qt fonts and palette colours; the font
 * setup registers substitutes and sets the menu font application-wide, and the colour helpers read
 * the application palette.
 */
#include "design_look.h"

#include <QApplication>
#include <QWidget>

namespace vc {

QFont makeFont(const DesignFont& font) {
    QFont made(font.family);
    made.setPointSizeF(font.points);
    made.setBold(font.weight == FontWeight::Bold);
    return made;
}

void applyDesignFonts() {
    // Qt uses a substitute only when the named family is missing, so fonts keep their designed
    // names.
    for (const char* designed : {kArial, kMsSansSerif})
        QFont::insertSubstitution(designed, "Liberation Sans");
    QApplication::setFont(makeFont(kMenuFont), "QMenuBar");
    QApplication::setFont(makeFont(kMenuFont), "QMenu");
}

void UsePlatformColours(QWidget& control) {
    // The application palette for this widget's class, not the one it would inherit from its
    // window.
    QPalette platform = QApplication::palette(&control);
    // Every role counts as the control's own, so none is taken from the window.
    platform.setResolveMask(~QPalette::ResolveMask{0});
    control.setPalette(platform);
}

QColor systemColor(SystemColor color) {
    const QPalette colors = QApplication::palette();
    // Base is the role for the background of text-entry areas.
    switch (color) {
    case SystemColor::WindowBackground:
        return colors.color(QPalette::Base);
    case SystemColor::WindowText:
        return colors.color(QPalette::WindowText);
    case SystemColor::ButtonText:
        return colors.color(QPalette::ButtonText);
    }
    // Reached only by a value cast from outside the three enumerators.
    return colors.color(QPalette::WindowText);
}

} // namespace vc
