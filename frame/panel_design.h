#pragma once
// A 3-D panel as a window's design gives it: name, place in twips, caption and its
// alignment, colours and font.

#include "design_look.h"
#include "twips.h"

#include <QString>

namespace vc {

class Panel3D;

inline constexpr DesignFont kSmallFont{kArial, 7.8, FontWeight::Regular};

struct PanelDesign {
    const char* name;
    TwipRect place;
    QString caption = {};
    Qt::Alignment alignment = Qt::AlignCenter;
    QColor textColor = {};
    DesignFont font = kSmallFont;
    QColor backColor = kLightGrey;
};

Panel3D* makePanel(QWidget& container, const PanelDesign& design);

} // namespace vc
