// frmLength end to end: its three families share one ResultValue and the two panels, and
// a result beyond the single range is refused with a warning.

#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QTest>

#include <bit>
#include <memory>

namespace vc {

// Each test function starts from a fresh window set with the Length window shown; window holds its
// form.
class LengthWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::WindowSetFixture> ui;
    QWidget* window = nullptr;

    // Compares the raw 32 bits of the stored result, so a check passes only when it is the very
    // same stored value, not merely one that compares equal.
    quint32 resultBits() const {
        return std::bit_cast<quint32>(ui->windows.category(CategoryId::Length).resultValues()[0]);
    }

private slots:
    void init() {
        ui = std::make_unique<testing::WindowSetFixture>();
        window = ui->showCategory(CategoryId::Length);
    }
    void cleanup() { ui.reset(); }

    // When no source unit is chosen yet, the first target shows zero, with the leading blank that
    // positive results carry.
    void firstTargetClickShowsZero() {
        QVERIFY(ui->trigger(window, "ToFeet"));
        QCOMPARE(ui->label3(window), QStringLiteral("Feet"));
        QCOMPARE(ui->text2(window), QStringLiteral(" 0"));
    }

    // Trace: Miles as source disables ToMiles, and 5 miles gives 8.04672 km. Switching to Degree
    // shows the same text, because the result is shared. FromJoule changes Label2, yet FromMiles
    // stays checked, so 1 then converts from miles to 1.609344 km. FromFeet unchecks Miles,
    // re-enables ToMiles and disables ToFeet. Choosing it again leaves it checked.
    void familiesShareTheResultButNotTheirSources() {
        QVERIFY(ui->trigger(window, "FromMiles"));
        QCOMPARE(ui->label2(window), QStringLiteral("Mile"));
        QVERIFY(!ui->action(window, "ToMiles")->isEnabled());
        ui->setText1(window, "5");
        QVERIFY(ui->trigger(window, "ToKilometers"));
        QCOMPARE(ui->text2(window), QStringLiteral(" 8.04672"));
        QVERIFY(ui->trigger(window, "ToDegrees"));
        QCOMPARE(ui->label3(window), QStringLiteral("Degree"));
        QCOMPARE(ui->text2(window), QStringLiteral(" 8.04672"));
        QVERIFY(ui->trigger(window, "FromJoule"));
        QCOMPARE(ui->label2(window), QStringLiteral("Joule"));
        QVERIFY(ui->action(window, "FromMiles")->isChecked());
        ui->setText1(window, "1");
        QVERIFY(ui->trigger(window, "ToKilometers"));
        QCOMPARE(ui->text2(window), QStringLiteral(" 1.609344"));
        QCOMPARE(ui->label2(window), QStringLiteral("Joule"));
        QVERIFY(ui->trigger(window, "FromFeet"));
        QVERIFY(!ui->action(window, "FromMiles")->isChecked());
        QVERIFY(ui->action(window, "ToMiles")->isEnabled());
        QVERIFY(!ui->action(window, "ToFeet")->isEnabled());
        QVERIFY(ui->trigger(window, "FromFeet"));
        QVERIFY(ui->action(window, "FromFeet")->isChecked());
    }

    // One light-year is 9.460531E+15 m. 360 of them in attometers, about 3.4058E+36, is refused,
    // while 359 (3.396331E+36) is shown, so the limit lies between the two.
    void overflowKeepsResultAndWarns() {
        QVERIFY(ui->trigger(window, "FromLightYears"));
        ui->setText1(window, "1");
        QVERIFY(ui->trigger(window, "ToMeters"));
        const QString shown = ui->text2(window);
        QCOMPARE(shown, QStringLiteral(" 9.460531E+15"));
        // Kept so the test can prove that the refused conversion leaves the stored result
        // untouched.
        const quint32 kept = resultBits();
        ui->setText1(window, "360");
        QVERIFY(ui->trigger(window, "ToAttometers"));
        // The target label still changes to the chosen unit even though the result is refused.
        QCOMPARE(ui->label3(window), QStringLiteral("Attometer"));
        QCOMPARE(ui->text2(window), shown);
        QCOMPARE(resultBits(), kept);
        QCOMPARE(ui->services.messages.size(), std::size_t(1));
        QCOMPARE(ui->services.messages[0].icon, MessageIcon::Warning);
        QCOMPARE(ui->services.messages[0].title, QStringLiteral("Overflow"));
        QVERIFY(!ui->services.messages[0].hourglass);
        QCOMPARE(ui->services.messages[0].parent, window);
        QCOMPARE(ui->services.messages[0].text,
                 QStringLiteral("The result is too large to show. Nothing was stored."));
        ui->setText1(window, "359");
        QVERIFY(ui->trigger(window, "ToAttometers"));
        QCOMPARE(ui->text2(window), QStringLiteral(" 3.396331E+36"));
        // The count stays at 1: a conversion that fits shows no message.
        QCOMPARE(ui->services.messages.size(), std::size_t(1));
    }
};

} // namespace vc

QTEST_MAIN(vc::LengthWindowTest)
#include "length_window_test.moc"
