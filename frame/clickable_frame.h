#pragma once
// A frame that reports the mouse as the window's 3-D controls do: a click (press and
// release inside), a double-click and every press with its button, keys and place.

#include <QFrame>

namespace vc {

class ClickableFrame : public QFrame {
    Q_OBJECT
public:
    explicit ClickableFrame(QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint place);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressedInside_ = false;
};

} // namespace vc
