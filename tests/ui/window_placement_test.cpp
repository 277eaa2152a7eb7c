// The placement procedures as pure arithmetic in single-precision twips.

#include "app/about_window.h"
#include "frame/window_placement.h"

#include <QTest>

// Registering Placement as a metatype is what lets it be a QTest column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(vc::Placement)

namespace vc {
namespace {

// Nine significant digits tell every single apart, so equal texts mean equal values.
QString exactly(float value) {
    // QCOMPARE on floats uses a fuzzy comparison, so comparing these texts keeps the check exact
    // and also prints both values readably on failure.
    return QString::number(value, 'g', 9);
}

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    // Every row uses a 15360 by 11520 twip screen. Centred, for example, gives (15360 - 5160) / 2
    // = 5100 and (11520 - 1704) / 2 = 4908. An odd difference keeps its half twip: (15360 - 5051)
    // / 2 = 5154.5.
    void places_data() {
        QTest::addColumn<Placement>("placement");
        QTest::addColumn<float>("screenWidth");
        QTest::addColumn<float>("screenHeight");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        auto row = [](const char* name, Placement placement, float sw, float sh, float w, float h,
                      float left, float top) {
            QTest::newRow(name) << placement << sw << sh << w << h << left << top;
        };
        row("category window centred", PlaceFormCentered, 15360, 11520, 5160, 1704, 5100, 4908);
        row("launcher at the top centre", PlaceFormTopCenter, 15360, 11520, 5052, 888, 5154, 0);
        row("centred, half a twip", PlaceFormCentered, 15360, 11520, 5051, 1703, 5154.5f, 4908.5f);
        row("top centre, half a twip", PlaceFormTopCenter, 15360, 11520, 5051, 888, 5154.5f, 0);
        row("bottom centre, half a twip", PlaceFormBottomCenter, 15360, 11520, 5051, 888, 5154.5f,
            10632);
        // Bottom edges are the screen height minus the window height: 11520 - 3000 = 8520.
        row("bottom left", PlaceFormBottomLeft, 15360, 11520, 4000, 3000, 0, 8520);
        row("top left", PlaceFormTopLeft, 15360, 11520, 4000, 3000, 0, 0);
        row("top right", PlaceFormTopRight, 15360, 11520, 4000, 3000, 11360, 0);
        row("middle left", PlaceFormMiddleLeft, 15360, 11520, 4000, 3001, 0, 4259.5f);
        row("middle right", PlaceFormMiddleRight, 15360, 11520, 4000, 3000, 11360, 4260);
        row("bottom right", PlaceFormBottomRight, 15360, 11520, 4000, 3000, 11360, 8520);
        // Sizes larger than the screen are not clamped: (15360 - 20001) / 2 = -2320.5 and (11520 -
        // 12000) / 2 = -240.
        row("larger than the screen, centred", PlaceFormCentered, 15360, 11520, 20001, 12000,
            -2320.5f, -240);
        row("larger than the screen, bottom right", PlaceFormBottomRight, 15360, 11520, 20000,
            12000, -4640, -480);
    }

    void places() {
        QFETCH(Placement, placement);
        QFETCH(float, screenWidth);
        QFETCH(float, screenHeight);
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, left);
        QFETCH(float, top);
        // A placement is called with the screen size and the window size, and it returns the
        // window's top-left corner in twips.
        const TwipPoint place = placement({screenWidth, screenHeight}, {width, height});
        QCOMPARE(exactly(place.left), exactly(left));
        QCOMPARE(exactly(place.top), exactly(top));
    }

    // The About window's second move: whole twips, halved with the remainder dropped.
    void aboutWindowPlace_data() {
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        // 15360 - 6036 = 9324 halves to 4662. In the next row, 9323 drops its half to 4661 and
        // 8219 drops its half to 4109.
        QTest::newRow("even differences") << 6036.f << 3300.f << 4662.f << 4110.f;
        QTest::newRow("odd differences drop the half") << 6037.f << 3301.f << 4661.f << 4109.f;
        // A height of 3298.5 is rounded to the even 3298, so (11520 - 3298) / 2 = 4111; a width of
        // 6035.5 is rounded to 6036, giving 4662.
        QTest::newRow("half twips round to even") << 6035.5f << 3298.5f << 4662.f << 4111.f;
        // Negative halves go toward zero: -4641 halves to -2320, and -1 halves to 0.
        QTest::newRow("negative halves toward zero") << 20001.f << 11521.f << -2320.f << 0.f;
    }

    void aboutWindowPlace() {
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(float, left);
        QFETCH(float, top);
        const TwipPoint place = PlaceAboutWindow({15360, 11520}, {width, height});
        QCOMPARE(exactly(place.left), exactly(left));
        QCOMPARE(exactly(place.top), exactly(top));
    }
};

} // namespace vc

QTEST_MAIN(vc::WindowPlacementTest)
#include "window_placement_test.moc"
