#pragma once
// Where the windows find their pictures and icons among the program's resources.

#include <QString>
#include <QStringView>

namespace vc {

// The picture a category window shows in its source panel: ":/pictures/<windowName>.svg".
QString windowPicturePath(QStringView windowName);

// A window's own icon, the launcher's included: ":/icons/<windowName>.svg".
QString windowIconPath(QStringView windowName);

// The picture behind the About window's panels.
QString aboutBackgroundPath();

// The chevron a menu bar shows when its menus do not all fit.
QString menuBarOverflowPath();

} // namespace vc
