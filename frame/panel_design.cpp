/*
 * Builds a Panel3D child of the container from a PanelDesign, turning its twip place into pixels;
 * the text colour is set only when the design gives a valid one.
 */
#include "panel_design.h"

#include "panel_3d.h"

namespace vc {

Panel3D* makePanel(QWidget& container, const PanelDesign& design) {
    auto* panel = new Panel3D(&container);
    panel->setObjectName(QString::fromLatin1(design.name));
    panel->setGeometry(twipsToPixels(design.place));
    panel->setBackColor(design.backColor);
    panel->setText(design.caption);
    panel->setAlignment(design.alignment);
    if (design.textColor.isValid())
        panel->setTextColor(design.textColor);
    panel->setFont(makeFont(design.font));
    return panel;
}

} // namespace vc
