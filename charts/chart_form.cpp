/*
 * Builds one chart window from its design. The window's client area, picture box and close panel
 * are converted from twips to pixels at kChartTwipsPerPixel. The rendered chart sits in the box,
 * with the panel over it. The form only emits closeRequested, and whoever creates it decides what
 * closing does.
 */
#include "chart_form.h"

#include "frame/clickable_frame.h"
#include "frame/design_look.h"
#include "frame/panel_3d.h"
#include "frame/twips.h"
#include "frame/window_manager_hints.h"

#include <QLabel>

namespace vc {

using charts::kChartTwipsPerPixel;

ChartForm::ChartForm(const charts::ChartWindowDesign& design, const QPixmap& picture)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QString::fromUtf8(design.windowName));
    setWindowTitle(QString::fromUtf8(design.caption));
    // The size is fixed to the design. For the dew point window, 6996 by 3780 twips come to 583 by
    // 315 pixels.
    setFixedSize(twipsToPixels(design.insideWidth, kChartTwipsPerPixel),
                 twipsToPixels(design.insideHeight, kChartTwipsPerPixel));
    KeepWindowManagerHints(*this, {CaptionBar::CaptionOnly, TaskbarButton::Shown});

    auto* box = new ClickableFrame(this);
    box->setObjectName(QString::fromUtf8(design.pictureBoxName));
    box->setGeometry(twipsToPixels(design.pictureBox, kChartTwipsPerPixel));
    // The picture stands at the box's top-left corner; the box's clicks pass through it.
    auto* shown = new QLabel(box);
    shown->setPixmap(picture);
    shown->setGeometry(QRect(QPoint(0, 0), picture.size()));

    // The panel is a child of the box, not of the form, so design.panel is placed relative to the
    // box's corner.
    auto* panel = new Panel3D(box);
    panel->setObjectName(QString::fromUtf8(charts::kPanelName));
    panel->setGeometry(twipsToPixels(design.panel, kChartTwipsPerPixel));
    panel->setText(QString::fromUtf8(charts::kPanelCaption));
    panel->setBackColor(kLightGrey);
    panel->setTextColor(systemColor(SystemColor::ButtonText));
    panel->setFont(makeFont({design.panelFontFamily, design.panelFontPoints, FontWeight::Regular}));

    connect(box, &ClickableFrame::doubleClicked, this, &ChartForm::closeRequested);
    // The signal is picked from panelClosesOnClick before connecting, so each panel answers to one
    // gesture only.
    connect(panel,
            design.panelClosesOnClick ? &ClickableFrame::clicked : &ClickableFrame::doubleClicked,
            this, &ChartForm::closeRequested);
}

} // namespace vc
