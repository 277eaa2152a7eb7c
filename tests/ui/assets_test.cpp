// Every picture and icon the windows and their controls ask for is among the resources, draws
// without a complaint from the SVG renderer and has the size its window was laid out for.

#include "assets/asset_paths.h"

#include <QRegularExpression>
#include <QSize>
#include <QSvgRenderer>
#include <QTest>

#include <array>

namespace {

// A category window's name and the default size its picture drawing must have.
struct WindowDrawings {
    const char* windowName;
    QSize pictureSize;
};

// Every icon, the launcher's included, is expected at 32 by 32.
constexpr QSize kIconSize{32, 32};

// The nine category windows. Their pictures differ in size (34 by 37, 32 by 32 or 30 by 30), so
// each carries its own.
const std::array kCategoryWindows{
    WindowDrawings{"frmLength", {34, 37}},      WindowDrawings{"frmSquare", {32, 32}},
    WindowDrawings{"frmWeight", {34, 37}},      WindowDrawings{"frmElectric", {32, 32}},
    WindowDrawings{"frmTemperature", {34, 37}}, WindowDrawings{"frmLiquid", {34, 37}},
    WindowDrawings{"frmTime_Vel", {30, 30}},    WindowDrawings{"frmLuminan", {32, 32}},
    WindowDrawings{"frmData", {32, 32}},
};

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    // The pattern "." matches any message, so any warning printed during a test, the SVG
    // renderer's included, fails that test.
    void init() { QTest::failOnWarning(QRegularExpression(".")); }

    // Adds a picture row and an icon row per category window, then the launcher icon, the About
    // background and the menu bar overflow drawing.
    void drawingLoads_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (const auto& window : kCategoryWindows) {
            const QString name = QString::fromLatin1(window.windowName);
            QTest::addRow("%s picture", window.windowName)
                << vc::windowPicturePath(name) << window.pictureSize;
            QTest::addRow("%s icon", window.windowName) << vc::windowIconPath(name) << kIconSize;
        }
        QTest::addRow("launcher icon") << vc::windowIconPath(u"frmFloatIngToolBar") << kIconSize;
        QTest::addRow("About background") << vc::aboutBackgroundPath() << QSize(500, 275);
        QTest::addRow("menu bar overflow") << vc::menuBarOverflowPath() << QSize(16, 10);
    }

    void drawingLoads() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        // isValid is false for a missing or unreadable resource. defaultSize is the size the SVG
        // itself declares.
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path));
        QCOMPARE(renderer.defaultSize(), size);
    }
};

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
