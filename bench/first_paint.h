#pragma once
// Waits until a window has been painted: its first paint comes only once the window system
// has shown (exposed) it, and the whole window is painted and handed on in that one pass.

#include <QObject>

#include <set>

class QWidget;

namespace vc::bench {

class FirstPaint final : public QObject {
public:
    // Watches every window from now on; make it before the windows are shown.
    FirstPaint();
    ~FirstPaint() override;

    // Processes events until the window has been painted (at once if it was already);
    // false if that takes longer than a few seconds.
    bool waitFor(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::set<const QWidget*> painted_; // top-level windows painted at least once
};

} // namespace vc::bench
