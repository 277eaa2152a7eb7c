// The About window: one at most, its texts, and the gestures that close it.

#include "tests/ui/ui_test_support.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace vc {

class AboutWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::WindowSetFixture> ui;

    QWidget* openAbout() {
        ui->trigger(ui->showCategory(CategoryId::Length), "mnuAbout");
        return ui->windows.about().form();
    }

private slots:
    void init() { ui = std::make_unique<testing::WindowSetFixture>(); }
    void cleanup() { ui.reset(); }

    void oneAboutWindowFromAnyCategoryWindow() {
        QWidget* about = openAbout();
        QVERIFY(about && about->isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(about->windowTitle(),
                 QString(27, u' ') + QStringLiteral("About Velquin's Conversions "));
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

    void gestures_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<bool>("closes");
        for (const char* name : {"Picture1", "SSPanel1", "SSPanel2", "SSPanel3", "Text1"})
            QTest::addRow("double-click on %s", name) << QString::fromLatin1(name) << true << true;
        QTest::newRow("click on SSPanel6") << "SSPanel6" << false << true;
        QTest::newRow("double-click on SSPanel5") << "SSPanel5" << true << false;
        QTest::newRow("click on SSPanel1") << "SSPanel1" << false << false;
        QTest::newRow("click on Text1") << "Text1" << false << false;
    }

    void gestures() {
        QFETCH(QString, control);
        QFETCH(bool, doubleClick);
        QFETCH(bool, closes);
        QWidget* about = openAbout();
        QWidget* target = about->findChild<QWidget*>(control);
        QVERIFY(target);
        if (doubleClick)
            QTest::mouseDClick(target, Qt::LeftButton);
        else
            QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(ui->windows.about().exists(), !closes);
        ui->deleteClosedForms();
        QVERIFY(ui->form(CategoryId::Length)->isVisible());
    }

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

QTEST_MAIN(vc::AboutWindowTest)
#include "about_window_test.moc"
