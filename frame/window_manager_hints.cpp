/*
 * Gives a form a child HintsKeeper, found again by its object name, that writes the form's hints
 * through the x11 calls. It writes them when the native window id changes and at each show the
 * program makes. Writing needs a native id, so a form without one is first written when the
 * WinIdChange event arrives. WindowManagerHintsOf reads the kept hints back, or gives the defaults
 * when the form keeps none.
 */
#include "window_manager_hints.h"

#include "x11_window_properties.h"

#include <QEvent>
#include <QWidget>

namespace vc {
namespace {

class HintsKeeper : public QObject {
public:
    HintsKeeper(QWidget& form, WindowManagerHints hints) : QObject(&form), hints_(hints) {
        setObjectName(kName);
        form.installEventFilter(this);
        if (form.internalWinId())
            write(form);
    }

    WindowManagerHints hints() const { return hints_; }

    void write(QWidget& form) const {
        const WId window = form.internalWinId();
        if (!window)
            return;
        if (hints_.captionBar == CaptionBar::CaptionOnly)
            x11::setCaptionOnlyDecorations(window);
        if (hints_.taskbarButton == TaskbarButton::Skipped)
            x11::addSkipTaskbarState(window);
        // The above state follows the current stay-on-top flag. It is written as for an unmapped
        // window, since the show it precedes has not mapped the window yet.
        x11::setAboveState(window, form.windowFlags().testFlag(Qt::WindowStaysOnTopHint), false);
    }

    static constexpr const char* kName = "vc_window_manager_hints";

protected:
    // The program's show event comes before the window is mapped; a spontaneous one
    // tells of a window the window manager has mapped already.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange ||
            (event->type() == QEvent::Show && !event->spontaneous()))
            write(*static_cast<QWidget*>(watched));
        // Returns the base result, so the form still receives every event it watches.
        return QObject::eventFilter(watched, event);
    }

private:
    WindowManagerHints hints_;
};

const HintsKeeper* keeperOf(const QWidget& form) {
    // The keeper is the form's only child of that name.
    return static_cast<const HintsKeeper*>(
        form.findChild<QObject*>(QLatin1String(HintsKeeper::kName), Qt::FindDirectChildrenOnly));
}

} // namespace

void KeepWindowManagerHints(QWidget& form, WindowManagerHints hints) {
    new HintsKeeper(form, hints);
}

WindowManagerHints WindowManagerHintsOf(const QWidget& form) {
    const HintsKeeper* keeper = keeperOf(form);
    return keeper ? keeper->hints()
                  : WindowManagerHints{CaptionBar::Platform, TaskbarButton::Shown};
}

} // namespace vc
