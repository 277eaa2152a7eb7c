/*
 * Gives a form a watcher that the form owns. At each show the program makes, the watcher notes
 * whether the window manager is still withdrawing the window. If it is, the watcher follows the
 * window's frame events until the window turns out mapped, or until it has been let go and is
 * mapped again, raised and activated.
 */
#include "show_after_withdrawal.h"

#include "x11_frame_events.h"
#include "x11_window_properties.h"

#include <QEvent>
#include <QWidget>

namespace vc {
namespace {

class WithdrawalWatch : public QObject {
public:
    explicit WithdrawalWatch(QWidget& form) : QObject(&form), form_(form) {
        form.installEventFilter(this);
    }

protected:
    // The program's own show and hide come before the window is mapped or unmapped.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->spontaneous())
            return false;
        if (event->type() == QEvent::Show) {
            const WId window = form_.internalWinId();
            // A window without a native id yet has nothing being withdrawn, and only a pending
            // window is watched.
            pending_ = window && x11::withdrawalPending(window);
            if (pending_)
                x11::watchFrameEvents(window, *this, [this] { settle(); });
        } else if (event->type() == QEvent::Hide) {
            pending_ = false;
        }
        return false;
    }

private:
    void settle() {
        if (!pending_)
            return;
        switch (x11::mapAgainIfDropped(form_.internalWinId())) {
        case x11::ShowAfterWithdrawal::Pending:
            // The window manager still holds the window, so pending_ stays set and the next frame
            // event tries again.
            return;
        case x11::ShowAfterWithdrawal::MappedAgain:
            form_.raise();
            form_.activateWindow();
            break;
        case x11::ShowAfterWithdrawal::Mapped:
            break;
        }
        pending_ = false;
    }

    QWidget& form_;
    bool pending_ = false; // shown while the window manager was still withdrawing it
};

} // namespace

void KeepShowsThroughWithdrawal(QWidget& form) {
    new WithdrawalWatch(form);
}

} // namespace vc
