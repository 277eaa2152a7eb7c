#pragma once
// What a desktop test does and sees as the user: real input through xdotool, and counts of
// the events that reach a control.

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QStringList>

namespace vc::desktop {

// Has xdotool give the X server the input the arguments name; gives whether it did.
inline bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// Clicks the left button at a place on the screen, as the user would. (The server takes
// the move before the click; xdotool's wait for the move would hang when the pointer is
// there already.)
inline bool clickAt(QPoint place) {
    return xdotool({QStringLiteral("mousemove"), QString::number(place.x()),
                    QString::number(place.y()), QStringLiteral("click"), QStringLiteral("1")});
}

// Drags with the left button from a place on the screen by an offset, in a few steps at a
// hand's pace (xfwm4 misses a drag whose steps come all at once), as the user drags a
// window by its caption bar.
inline bool dragBy(QPoint from, QPoint offset) {
    QStringList steps;
    auto moveTo = [&steps](QPoint place) {
        steps << QStringLiteral("mousemove") << QString::number(place.x())
              << QString::number(place.y()) << QStringLiteral("sleep") << QStringLiteral("0.05");
    };
    moveTo(from);
    steps << QStringLiteral("mousedown") << QStringLiteral("1");
    for (const QPoint step : {QPoint(4, 4), offset / 2, offset})
        moveTo(from + step);
    steps << QStringLiteral("mouseup") << QStringLiteral("1");
    return xdotool(steps);
}

// Counts the events of one type that reach an object.
class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type) : QObject(watched), type_(type) {
        watched->installEventFilter(this);
    }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count_ += event->type() == type_;
        return false;
    }

private:
    QEvent::Type type_;
    int count_ = 0;
};

} // namespace vc::desktop
