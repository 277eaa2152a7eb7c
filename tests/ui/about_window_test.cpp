// The About window: one at most, its texts, and the gestures that close it.

#include "frame/panel_3d.h"
#include "frame/twips.h"
#include "tests/ui/ui_test_support.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace vc {

// Each test gets a fresh WindowSetFixture in init, which cleanup destroys, so no About or category
// window carries from one test into the next.
class AboutWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::WindowSetFixture> ui;

    // Shows the Length window and triggers its mnuAbout action. It returns the About form the
    // window set then holds.
    QWidget* openAbout() {
        ui->trigger(ui->showCategory(CategoryId::Length), "mnuAbout");
        return ui->windows.about().form();
    }

private slots:
    // Runs once before the first test, before any fixture is created.
    void initTestCase() { testing::useDistinctSystemColors(); }
    void init() { ui = std::make_unique<testing::WindowSetFixture>(); }
    void cleanup() { ui.reset(); }

    // Opens About from Length, then again from TimeVel's mnuAboutBox. The second trigger must hand
    // back the same form without moving it, so an open About window is reused, not replaced or
    // re-centred. No override cursor may be left behind. The title carries 27 leading spaces and
    // one trailing space.
    void oneAboutWindowFromAnyCategoryWindow() {
        QWidget* about = openAbout();
        QVERIFY(about && about->isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(about->windowTitle(),
                 QString(27, u' ') + QStringLiteral("About Velquin's Conversions "));
        // A small move, so that re-centring on the second open would show as a changed position.
        about->move(about->pos() + QPoint(5, 5));
        const QPoint moved = about->pos();
        QVERIFY(ui->trigger(ui->showCategory(CategoryId::TimeVel), "mnuAboutBox"));
        QCOMPARE(ui->windows.about().form(), about);
        QCOMPARE(about->pos(), moved);
        QCOMPARE(about->findChild<QWidget*>("SSPanel1")->property("text").toString(),
                 QStringLiteral("Velquin's Conversions, v2.8 "));
        QCOMPARE(about->findChild<QWidget*>("SSPanel2")->property("text").toString(),
                 QStringLiteral("Velquin"));
        QCOMPARE(about->findChild<QWidget*>("SSPanel3")->property("text").toString(),
                 QStringLiteral("Dunmarrow Software"));
        QCOMPARE(about->findChild<QWidget*>("SSPanel6")->property("text").toString(),
                 QStringLiteral("Double-Click to Exit"));
    }

    // The size comes from the 6036 by 3300 twip design. Equal minimum and maximum sizes mean the
    // window cannot be resized. It is frameless, a top-level Qt::Window, and not kept on top.
    void windowDesign() {
        QWidget* about = openAbout();
        QCOMPARE(about->size(), twipsToPixels(TwipRect{0, 0, 6036, 3300}).size());
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(about->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(about->windowType(), Qt::Window); // on the taskbar
        QVERIFY(!about->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(testing::describeFont(about->font()), QStringLiteral("MS Sans Serif 7.8 bold"));
        // The name, version and maker panels lie above the large background panel.
        QWidget* picture = about->findChild<QWidget*>("Picture1");
        for (const char* name : {"SSPanel1", "SSPanel2", "SSPanel3"}) {
            QWidget* panel = about->findChild<QWidget*>(name);
            // childAt returns the topmost child at a point. Getting the panel itself, 2 pixels in
            // from its corner, means nothing else covers it there, and the inset keeps the point
            // off the edge.
            QCOMPARE(picture->childAt(panel->geometry().topLeft() + QPoint(2, 2)), panel);
        }
    }

    // Places in twips within the container; an invalid colour or an empty font is one the
    // design does not give.
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QColor>("textColor");
        QTest::addColumn<QColor>("backColor");
        QTest::addColumn<QString>("font");
        const QColor red(255, 0, 0), blue(0, 0, 255), grey(192, 192, 192);
        const int centred = Qt::AlignCenter, topCentred = Qt::AlignHCenter | Qt::AlignTop;
        QTest::newRow("Picture1") << "Picture1"
                                  << "frmAboutBox" << QRect(0, 0, 6036, 3336) << 0 << QColor()
                                  << QColor() << "";
        QTest::newRow("SSPanel1") << "SSPanel1"
                                  << "Picture1" << QRect(1644, 2340, 2604, 660) << centred << red
                                  << grey << "Arial 7.8 bold";
        QTest::newRow("SSPanel2") << "SSPanel2"
                                  << "Picture1" << QRect(1728, 192, 2520, 636) << centred << red
                                  << grey << "Arial 28.2 bold";
        QTest::newRow("SSPanel3") << "SSPanel3"
                                  << "Picture1" << QRect(900, 900, 4188, 1236) << topCentred << blue
                                  << testing::kWindowBackground << "Arial 16.2 bold";
        QTest::newRow("Text1") << "Text1"
                               << "SSPanel3" << QRect(1368, 432, 1416, 288) << centred << QColor()
                               << QColor() << "Arial 7.8 bold";
        QTest::newRow("SSPanel5") << "SSPanel5"
                                  << "Picture1" << QRect(0, -120, 5940, 3372) << 0 << QColor()
                                  << grey << "";
        QTest::newRow("SSPanel6") << "SSPanel6"
                                  << "SSPanel5" << QRect(2160, 2280, 1572, 240) << topCentred
                                  << testing::kWindowText << grey << "Arial 7.8 regular";
    }

    // Checks one control from the rows above: its parent's name, its geometry converted from
    // twips, and the alignment, colours and font the row gives.
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, place);
        QFETCH(int, alignment);
        QFETCH(QColor, textColor);
        QFETCH(QColor, backColor);
        QFETCH(QString, font);
        // findChild searches the whole tree, so Text1, nested inside SSPanel3, is found from the
        // form.
        QWidget* control = openAbout()->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), container);
        QCOMPARE(control->geometry(), testing::pixelsOfTwips(place));
        if (alignment) {
            const auto* line = qobject_cast<QLineEdit*>(control);
            const auto* panel = qobject_cast<Panel3D*>(control);
            // A non-zero alignment is checked on whichever of the two classes the control turns
            // out to be. Text1 is the line edit; the panels are Panel3D.
            QCOMPARE(int(line ? line->alignment() : panel->alignment()), alignment);
        }
        // WindowText is the palette role for the text colour; Window is the role for the
        // background.
        if (textColor.isValid())
            QCOMPARE(control->palette().color(QPalette::WindowText), textColor);
        if (backColor.isValid())
            QCOMPARE(control->palette().color(QPalette::Window), backColor);
        if (!font.isEmpty())
            QCOMPARE(testing::describeFont(control->font()), font);
    }

    // A left double-click closes About from any of the five upper controls, but a right
    // double-click does not. SSPanel6 closes on a single left click only. Double-clicking SSPanel5
    // and single-clicking SSPanel1 or Text1 leave the window open.
    void gestures_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("closes");
        const Qt::MouseButton left = Qt::LeftButton, right = Qt::RightButton;
        for (const char* name : {"Picture1", "SSPanel1", "SSPanel2", "SSPanel3", "Text1"}) {
            QTest::addRow("double-click on %s", name)
                << QString::fromLatin1(name) << true << left << true;
            QTest::addRow("right double-click on %s", name)
                << QString::fromLatin1(name) << true << right << false;
        }
        QTest::newRow("click on SSPanel6") << "SSPanel6" << false << left << true;
        QTest::newRow("right click on SSPanel6") << "SSPanel6" << false << right << false;
        QTest::newRow("double-click on SSPanel5") << "SSPanel5" << true << left << false;
        QTest::newRow("click on SSPanel1") << "SSPanel1" << false << left << false;
        QTest::newRow("click on Text1") << "Text1" << false << left << false;
    }

    void gestures() {
        QFETCH(QString, control);
        QFETCH(bool, doubleClick);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, closes);
        QWidget* about = openAbout();
        QWidget* target = about->findChild<QWidget*>(control);
        QVERIFY(target);
        if (doubleClick)
            QTest::mouseDClick(target, button);
        else
            QTest::mouseClick(target, button);
        // The About window must exist exactly when the gesture was not one that closes. After
        // closed forms are deleted, the Length window must remain visible either way.
        QCOMPARE(ui->windows.about().exists(), !closes);
        ui->deleteClosedForms();
        QVERIFY(ui->form(CategoryId::Length)->isVisible());
    }

    // In contrast to the reuse checked above, a closed and deleted About window opens anew at the
    // centred spot, not where it was last moved.
    void reopenedAboutWindowIsCentredAgain() {
        QWidget* about = openAbout();
        const QPoint centred = about->pos();
        about->move(centred + QPoint(40, 40));
        QTest::mouseClick(about->findChild<QWidget*>("SSPanel6"), Qt::LeftButton);
        ui->deleteClosedForms();
        about = openAbout();
        QCOMPARE(about->pos(), centred);
    }
};

} // namespace vc

// Builds the application and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(vc::AboutWindowTest)
#include "about_window_test.moc"
