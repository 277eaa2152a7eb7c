#pragma once
// The window's 3-D panel: a raised bevel, a back colour and a caption drawn in its own
// colour, font and alignment (trailing blanks count when the caption is right-aligned).

#include "clickable_frame.h"

#include <QString>

namespace vc {

class Panel3D : public ClickableFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit Panel3D(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    void setTextColor(const QColor& color);
    void setBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

} // namespace vc
