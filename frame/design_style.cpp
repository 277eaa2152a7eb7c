/*
 * Wraps the running platform style in a proxy that returns a prebuilt drawing for the menu bar's
 * overflow button and passes every other icon request to the platform style.
 */
#include "design_style.h"

#include "assets/asset_paths.h"
#include "drawings.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>

namespace vc {
namespace {

class DesignStyle final : public QProxyStyle {
public:
    // drawingIcon parses nothing yet, so making the style reads no files.
    explicit DesignStyle(const QString& platformStyle)
        : QProxyStyle(platformStyle), menuBarOverflow_(drawingIcon(menuBarOverflowPath())) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return menuBarOverflow_;
        return QProxyStyle::standardIcon(icon, option, widget);
    }

private:
    QIcon menuBarOverflow_;
};

} // namespace

void applyDesignStyle() {
    const QStyle* current = QApplication::style();
    // Returns at once when the proxy is already installed, so it is never wrapped twice.
    if (dynamic_cast<const DesignStyle*>(current))
        return;
    QApplication::setStyle(new DesignStyle(current->name()));
}

} // namespace vc
