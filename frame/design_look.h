#pragma once
// Fonts and colours as the windows were designed with them. The designed font names are
// kept; the desktop is told which of its fonts stand in for them.

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace vc {

inline constexpr const char* kArial = "Arial";
inline constexpr const char* kMsSansSerif = "MS Sans Serif";

enum class FontWeight { Regular, Bold };

struct DesignFont {
    const char* family;
    double points;
    FontWeight weight;
};

QFont makeFont(const DesignFont& font);

// The menus' font: the desktop's menu font of the time the windows were designed for.
inline constexpr DesignFont kMenuFont{kMsSansSerif, 8, FontWeight::Regular};

// Registers the stand-ins for the designed font names and gives the menus their font;
// harmless when repeated.
void applyDesignFonts();

inline const QColor kLightGrey{192, 192, 192};
inline const QColor kRed{255, 0, 0};
inline const QColor kBlue{0, 0, 255};

// The platform colours the design names by their index, following the user's scheme.
enum class SystemColor { WindowBackground = 5, WindowText = 8, ButtonText = 18 };
QColor systemColor(SystemColor color);

// Gives the control the platform's colours for its kind, whatever its window's colours.
void UsePlatformColours(QWidget& control);

} // namespace vc
