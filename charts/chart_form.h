#pragma once
// A weather chart window: its chart as a picture at the picture's own size, and the
// "Double-Click to Close" panel inside the picture box.

#include "charts/tables/chart_window_design.h"

#include <QPixmap>
#include <QWidget>

namespace vc {

class ChartForm : public QWidget {
    Q_OBJECT
public:
    ChartForm(const charts::ChartWindowDesign& design, const QPixmap& picture);

signals:
    // The close gestures: a double-click on the picture, and a double-click (a single
    // click in the wind chill window) on the panel.
    void closeRequested();
};

} // namespace vc
