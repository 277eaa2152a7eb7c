#pragma once
// One gesture, one window: the window system takes two quick clicks at one place for a
// double-click even when the first one closed its window and the second landed on the
// window underneath. While it lives, this makes such a second click a plain press.

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vc {

class DoubleClickWithinOneWindow : public QObject {
public:
    DoubleClickWithinOneWindow(); // watches every widget of the application
    ~DoubleClickWithinOneWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressSeen_ = false;
    QPointer<QWidget> pressedWindow_; // the window of the last press; null once it is gone
};

} // namespace vc
