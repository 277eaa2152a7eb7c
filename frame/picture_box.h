#pragma once
// A picture from the program's resources, either stretched to the box or drawn at its
// own size from the top-left corner and cut off at the edges. A picture that is not
// there shows nothing. The drawing is shared and parsed only when first needed.

#include "clickable_frame.h"

#include <QString>

namespace vc {

enum class PictureFit { Stretch, NaturalSize };

class PictureBox : public ClickableFrame {
    Q_OBJECT
public:
    PictureBox(const QString& resourcePath, PictureFit fit, QWidget* parent = nullptr);

    bool hasPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
    PictureFit fit_;
};

} // namespace vc
