/*
 * Builds resource paths: two patterns that fill in a window's name with QString::arg, and two
 * fixed paths.
 */
#include "asset_paths.h"

namespace vc {

QString windowPicturePath(QStringView windowName) {
    return QStringLiteral(":/pictures/%1.svg").arg(windowName);
}

QString windowIconPath(QStringView windowName) {
    return QStringLiteral(":/icons/%1.svg").arg(windowName);
}

QString aboutBackgroundPath() {
    return QStringLiteral(":/about/background.svg");
}

QString menuBarOverflowPath() {
    return QStringLiteral(":/controls/menuBarOverflow.svg");
}

} // namespace vc
