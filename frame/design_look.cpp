#include "design_look.h"

#include <QApplication>

namespace vc {

QFont makeFont(const DesignFont& font) {
    QFont made(font.family);
    made.setPointSizeF(font.points);
    made.setBold(font.weight == FontWeight::Bold);
    return made;
}

void applyDesignFonts() {
    for (const char* designed : {kArial, kMsSansSerif})
        QFont::insertSubstitution(designed, "Liberation Sans");
    QApplication::setFont(makeFont(kMenuFont), "QMenuBar");
    QApplication::setFont(makeFont(kMenuFont), "QMenu");
}

QColor systemColor(SystemColor color) {
    const QPalette colors = QApplication::palette();
    switch (color) {
    case SystemColor::WindowBackground:
        return colors.color(QPalette::Base);
    case SystemColor::WindowText:
        return colors.color(QPalette::WindowText);
    case SystemColor::ButtonText:
        return colors.color(QPalette::ButtonText);
    }
    return colors.color(QPalette::WindowText);
}

} // namespace vc
