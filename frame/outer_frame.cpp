#include "outer_frame.h"

#include "window_manager_hints.h"
#include "x11_frame_events.h"
#include "x11_window_properties.h"

#include <QEvent>
#include <QMargins>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace vc {
namespace {

// Windows that the window manager frames alike: frameless, caption bar only, or as Qt asks.
int frameKind(const QWidget& form) {
    if (form.windowFlags().testFlag(Qt::FramelessWindowHint))
        return 0;
    return WindowManagerHintsOf(form).captionBar == CaptionBar::CaptionOnly ? 1 : 2;
}

// The frame last drawn around a window of each kind, for the next window of that kind.
std::map<int, QMargins>& framesSeen() {
    static std::map<int, QMargins> seen;
    return seen;
}

// Long enough for a window manager that answers at all, short enough to pass unnoticed.
constexpr std::chrono::milliseconds kFrameAnswerLimit{300};

QPoint insideCorner(const QMargins& frame) {
    return {frame.left(), frame.top()};
}

// Puts the window's inside at a place on the screen. QWidget::move places the frame as Qt
// knows it, and Qt knows none until the window manager has framed the window.
void moveInsideTo(QWidget& form, QPoint inside) {
    form.move(inside - (form.geometry().topLeft() - form.pos()));
}

class OuterFramePlace : public QObject {
public:
    explicit OuterFramePlace(QWidget& form) : QObject(&form), form_(form) {
        setObjectName(kName);
        form.installEventFilter(this);
    }

    static OuterFramePlace* find(const QWidget& form) {
        return form.findChild<OuterFramePlace*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
    }

    static OuterFramePlace& of(QWidget& form) {
        OuterFramePlace* place = find(form);
        return place ? *place : *new OuterFramePlace(form);
    }

    bool settled() const { return state_ == State::Framed; }

    void load(OuterCornerFor corner) {
        // Making the native window writes the hints the window manager frames it by.
        const WId window = form_.winId();
        asked_ = !frameless() && x11::askFrameExtents(window);
        loadCorner_ = std::move(corner);
        moveBeforeMap();
    }

    // Runs then() once the frame is known, or once the window manager has let the limit
    // pass without an answer; at once where it is known or nobody was asked.
    void whenFrameKnown(std::function<void()> then) {
        if (!asked_ || knownFrame()) {
            then();
            return;
        }
        auto pending = std::make_shared<std::function<void()>>(std::move(then));
        auto runOnce = [pending] {
            const std::function<void()> run = std::exchange(*pending, nullptr);
            if (run)
                run();
        };
        x11::watchFrameEvents(form_.winId(), *this, [this, runOnce] {
            if (knownFrame())
                runOnce();
        });
        QTimer::singleShot(kFrameAnswerLimit, this, runOnce);
    }

protected:
    // The program's own show and hide come before the window is mapped or unmapped;
    // spontaneous ones tell of what the window manager did (a minimised window, say). Off
    // X11 a hidden window keeps its place by itself.
    bool eventFilter(QObject*, QEvent* event) override {
        if (!event->spontaneous() && x11::available()) {
            if (event->type() == QEvent::Show) {
                moveBeforeMap();
                state_ = State::AwaitingFrame;
                x11::watchFrameEvents(form_.winId(), *this, [this] { frameEventCame(); });
            } else if (event->type() == QEvent::Hide) {
                state_ = State::Hidden;
            }
        }
        return false;
    }

private:
    // Framed: placed as kept, and any later move is the user's (or the window manager's).
    enum class State { Hidden, AwaitingFrame, Correcting, Framed };

    // The frame the window manager will draw, where it is known before the window is
    // shown: the one drawn around a window of its kind, else the one it said it would draw.
    // A frameless window is taken at its word: window managers answer the question for it
    // as if it had a caption bar.
    std::optional<QMargins> knownFrame() const {
        const auto seen = framesSeen().find(frameKind(form_));
        if (seen != framesSeen().end())
            return seen->second;
        if (frameless())
            return QMargins();
        return x11::frameExtents(form_.winId());
    }

    // Else Qt's own idea of it.
    QMargins expectedFrame() const {
        if (const std::optional<QMargins> known = knownFrame())
            return *known;
        const QRect outer = form_.frameGeometry();
        const QRect inside = form_.geometry();
        return {inside.left() - outer.left(), inside.top() - outer.top(),
                outer.right() - inside.right(), outer.bottom() - inside.bottom()};
    }

    bool frameless() const { return form_.windowFlags().testFlag(Qt::FramelessWindowHint); }

    // The Load's corner stands until the window has been framed once; it is worked out
    // anew for the frame known at each show until then.
    void moveBeforeMap() {
        const QMargins frame = expectedFrame();
        if (loadCorner_)
            corner_ = loadCorner_(form_.size().grownBy(frame));
        moveInsideTo(form_, corner_ + insideCorner(frame));
    }

    void frameEventCame() {
        if (state_ == State::Hidden)
            return;
        const std::optional<x11::FramedPlace> place = x11::framedPlace(form_.winId());
        if (!place || !place->mapped)
            return;
        // Window managers give no frame extents for a window they draw no frame around; one
        // that gives them may map a window before it sets them (fluxbox, when busy).
        if (!place->frame && !frameless() && x11::givesFrameExtents(form_.winId()))
            return;
        const QMargins frame = place->frame.value_or(QMargins());
        const QPoint outer = place->clientOrigin - insideCorner(frame);
        switch (state_) {
        case State::Framed:
            corner_ = outer; // moved by the user, or by the window manager
            return;
        case State::Correcting:
            // Until the window manager has carried the move out, what it reports is where
            // the window stood before; where it moves the window elsewhere (out from under a
            // panel, say), it has the last word.
            if (outer != correctedFrom_) {
                corner_ = outer;
                state_ = State::Framed;
            }
            return;
        case State::AwaitingFrame:
            framesSeen()[frameKind(form_)] = frame;
            if (loadCorner_) {
                corner_ = loadCorner_(form_.size().grownBy(frame));
                loadCorner_ = nullptr;
            }
            if (outer == corner_) {
                state_ = State::Framed;
            } else {
                state_ = State::Correcting;
                correctedFrom_ = outer;
                // Straight to the X server: Qt's idea of the window's place may be stale,
                // and then it would send nothing.
                x11::moveInsideTo(form_.winId(), corner_ + insideCorner(frame));
            }
            return;
        case State::Hidden:
            return;
        }
    }

    static constexpr const char* kName = "vc_outer_frame_place";

    QWidget& form_;
    OuterCornerFor loadCorner_;
    QPoint corner_;
    State state_ = State::Hidden;
    bool asked_ = false;   // the window manager was asked which frame it draws
    QPoint correctedFrom_; // where the window manager first put the window, while Correcting
};

} // namespace

void KeepOuterFrameAt(QWidget& form, OuterCornerFor corner) {
    OuterFramePlace::of(form).load(std::move(corner));
}

void ShowWhenFrameKnown(QWidget& form, std::function<void()> show) {
    OuterFramePlace::of(form).whenFrameKnown(std::move(show));
}

bool OuterFrameSettled(const QWidget& form) {
    const OuterFramePlace* place = OuterFramePlace::find(form);
    return !place || place->settled();
}

} // namespace vc
