// What sets the family windows apart from one another, driven by clicks: which families
// share a ResultValue and which keep their own, that a target never converts from a ticked
// source of another family while Label2 follows the last source clicked in any family, that
// the results outlive a close, and the order of the menus in each menu bar.

#include "tests/ui/ui_test_support.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

namespace vc {
namespace {

using testing::WindowSetFixture;

// The three kinds of step that run() handles: a source menu item, a target menu item with an input
// typed into Text1 first, and a close by a double-click on Label2 followed by showing the category
// again.
enum class Click { Source, Target, CloseAndReopen };

// One click and what it must show: Label2 after a source item, Text2 after a target item
// (Text1 holding the input then), Label2 of the window made anew after a close.
struct Step {
    Click click;
    QString input;
    // The objectName of the action to trigger; for a close step it is the name of the
    // double-clicked control, and at() prints it either way.
    QString item;
    QString expected;
};

// A source step types nothing; its expected Label2 caption is read as UTF-8, so a caption such as
// Inch of Water (60°F) keeps its degree sign.
Step source(const char* item, const char* label2) {
    return {Click::Source, {}, QString::fromUtf8(item), QString::fromUtf8(label2)};
}
// The expected Text2 keeps the leading blank that every row shows before a result, as in "
// 8.04672".
Step target(const char* input, const char* item, const char* text2) {
    return {Click::Target, QString::fromUtf8(input), QString::fromUtf8(item),
            QString::fromUtf8(text2)};
}
// After the reopen Label2 must read Source Units, the caption it has before any source is clicked,
// even though the family results survive the close.
Step closeAndReopen() {
    return {Click::CloseAndReopen, {}, QStringLiteral("Label2"), QStringLiteral("Source Units")};
}

// The step's number and item beside a shown text, so that a failure names its step.
QString at(std::size_t index, const Step& step, const QString& shown) {
    // The index is shown from 1, so the third step of the first row prints as step 3 ToKilometers:
    // " 8.04672". Both sides of the comparison are wrapped alike, so only the shown text can
    // differ.
    return QStringLiteral("step %1 %2: \"%3\"").arg(index + 1).arg(step.item, shown);
}

} // namespace

// Every test function gets a new WindowSetFixture from init() and drops it in cleanup(), so no
// window, tick or result carries from one data row to the next.
class FamilyWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowSetFixture> ui;

    // Closes the window by a double-click on its source panel and shows it again.
    QWidget* closeAndShowAgain(CategoryId id, QWidget* window) {
        auto* panel = window->findChild<QWidget*>(QStringLiteral("Label2"));
        if (!panel) {
            // qFail records the failure without leaving the caller; returning the old window lets
            // resultsFollowTheirFamilies see currentTestFailed() and stop the row.
            QTest::qFail("no control Label2", __FILE__, __LINE__);
            return window;
        }
        QTest::mouseDClick(panel, Qt::LeftButton);
        // The closed forms are deleted before exists() is asked, so a window still counted
        // afterwards means the double-click did not close it.
        WindowSetFixture::deleteClosedForms();
        if (ui->windows.category(id).exists())
            QTest::qFail("the double-click left the window open", __FILE__, __LINE__);
        // The new window goes back through run() into the loop's window pointer, so the steps
        // after a close act on it.
        return ui->showCategory(id);
    }

    // Runs one click and gives the text it must have changed.
    QString run(CategoryId id, QWidget*& window, const Step& step) {
        switch (step.click) {
        case Click::Source:
            ui->trigger(window, step.item);
            return ui->label2(window);
        case Click::Target: {
            // Label2 is read before anything is typed, to prove that a target click never moves
            // it: only source clicks set Label2.
            const QString label2 = ui->label2(window);
            // Text1 is filled before the trigger because the target item converts whatever Text1
            // holds when it is clicked.
            ui->setText1(window, step.input);
            ui->trigger(window, step.item);
            if (ui->label2(window) != label2)
                QTest::qFail("a target click changed Label2", __FILE__, __LINE__);
            return ui->text2(window);
        }
        case Click::CloseAndReopen:
            window = closeAndShowAgain(id, window);
            return ui->label2(window);
        }
        return {};
    }

private slots:
    void init() { ui = std::make_unique<WindowSetFixture>(); }
    void cleanup() { ui.reset(); }

    void resultsFollowTheirFamilies_data();
    void resultsFollowTheirFamilies();
    void menuBarHoldsTheFamilyMenusThenTheFrameMenus_data();
    void menuBarHoldsTheFamilyMenusThenTheFrameMenus();
};

// Every row starts on a fresh window set, so every ResultValue starts at 0. One click a
// line, in the order the user makes them.
void FamilyWindowsTest::resultsFollowTheirFamilies_data() {
    QTest::addColumn<CategoryId>("id");
    QTest::addColumn<std::vector<Step>>("steps");
    // In the first row, 5 with the mile ticked gives 8.04672 kilometres; ToDegrees and ToJoule
    // then show that same 8.04672, since no angle or energy source is ticked; after FromJoule,
    // ToMeters with 2 still converts from the mile, giving 3218.688.
    const auto row = [](const char* name, CategoryId id, std::vector<Step> steps) {
        QTest::newRow(name) << id << std::move(steps);
    };
    // clang-format off
    row("frmLength: angle, energy and length share one result", CategoryId::Length, {
        target("7", "ToDegrees", " 0"),
        source("FromMiles", "Mile"),
        target("5", "ToKilometers", " 8.04672"),
        target("9", "ToDegrees", " 8.04672"),
        target("9", "ToJoule", " 8.04672"),
        source("FromJoule", "Joule"),
        target("2", "ToMeters", " 3218.688"),
        target("3", "ToCaloriesIntl", " 0.7165377"),
        target("4", "ToRadians", " 0.7165377"),
    });
    // ToGramPerLiter shows 0 after the area result 4046.856. After the close no source is ticked,
    // so ToTownships shows the last area result 2.428114 and ToGramPerCuCm the last density result
    // 2.
    row("frmSquare: area and mass density each keep their own, over a close too",
        CategoryId::Square, {
        target("3", "ToAres", " 0"),
        source("FromAcres", "Acre"),
        target("1", "ToSquareMeters", " 4046.856"),
        target("3", "ToGramPerLiter", " 0"),
        source("FromKgPerCuMeter", "Kilogram per Cubic Meter"),
        target("2", "ToGramPerLiter", " 2"),
        target("6", "ToHectares", " 2.428114"),
        closeAndReopen(),
        target("8", "ToTownships", " 2.428114"),
        target("8", "ToGramPerCuCm", " 2"),
    });
    // ToLiters shows the weight result 0.4535924 before any volume source is ticked; after
    // FromLiters, ToGrams with 9 still converts from the pound, giving 4082.331.
    row("frmWeight: weight and volume share one result", CategoryId::Weight, {
        target("4", "ToLiters", " 0"),
        source("FromPounds", "Pound"),
        target("1", "ToKilograms", " 0.4535924"),
        target("7", "ToLiters", " 0.4535924"),
        source("FromLiters", "Liter"),
        target("3", "ToDeciliters", " 30"),
        target("9", "ToGrams", " 4082.331"),
    });
    // ToWeber stays 0 while the electric targets show 0.3 from 3 amperes; after FromGauss the
    // magnetic result becomes 0.0003, and ToOhm still shows the electric 0.3.
    row("frmElectric: one result for the electric families, one for the magnetic",
        CategoryId::Electric, {
        target("5", "ToCoulomb", " 0"),
        target("5", "ToWeber", " 0"),
        source("FromAmpere", "Ampere"),
        target("3", "ToAbampere", " 0.3"),
        target("8", "ToCoulomb", " 0.3"),
        target("8", "ToVolt", " 0.3"),
        target("8", "ToOhm", " 0.3"),
        target("8", "ToWeber", " 0"),
        source("FromGauss", "Gauss"),
        target("3", "ToTesla", " 0.0003"),
        target("9", "ToWeber", " 0.0003"),
        target("9", "ToGilbert", " 0.0003"),
        target("9", "ToOersted", " 0.0003"),
        target("9", "ToOhm", " 0.3"),
    });
    // ToTorr and ToDyne show 0 after Kelvin's 273.15. FromInOfWater60 is ticked just before the
    // close, yet afterwards ToTorr shows the last pressure result 100000 rather than converting
    // the 8.
    row("frmTemperature: force, pressure and temperature each keep their own, over a close too",
        CategoryId::Temperature, {
        target("3", "ToKelvin", " 0"),
        source("FromCelsius", "Celsius"),
        target("0", "ToKelvin", " 273.15"),
        target("5", "ToTorr", " 0"),
        target("5", "ToDyne", " 0"),
        source("FromBar", "Bar"),
        target("1", "ToPascal", " 100000"),
        target("1", "ToRankine", " 493.47"),
        source("FromNewton", "Newton"),
        target("2", "ToDyne", " 200000"),
        source("FromInOfWater60", "Inch of Water (60°F)"),
        closeAndReopen(),
        target("8", "ToTorr", " 100000"),
        target("8", "ToKelvin", " 493.47"),
        target("8", "ToLbF", " 200000"),
    });
    // After FromLiters, ToMegawatt with 4000 converts from the kilowatt still ticked for power,
    // giving 4.
    row("frmLiquid: liquid volume and power each keep their own", CategoryId::Liquid, {
        target("1", "ToLiters", " 0"),
        source("FromKilowatt", "Kilowatt"),
        target("3", "ToWatt", " 3000"),
        target("5", "ToLiters", " 0"),
        source("FromLiters", "Liter"),
        target("2", "ToMilliliters", " 2000"),
        target("4000", "ToMegawatt", " 4"),
    });
    // ToDay with 4 shows the velocity result 36; ToFeetPerSecond with 3 then converts from meter
    // per second, still ticked for velocity, giving 9.84252.
    row("frmTime_Vel: time and velocity share one result", CategoryId::TimeVel, {
        target("3", "ToDay", " 0"),
        source("FromMetersPerSecond", "Meter per Second"),
        target("10", "ToKilometersPerHour", " 36"),
        target("4", "ToDay", " 36"),
        source("FromHour", "Hour"),
        target("2", "ToMinute", " 120"),
        target("3", "ToFeetPerSecond", " 9.84252"),
    });
    // Three separate results, light 2.173913, viscosity 4.351132E-05 and acceleration 980.665;
    // each target without a ticked source shows its own family's value, small values in E
    // notation.
    row("frmLuminan: one result for light, one for viscosity, one for acceleration",
        CategoryId::Luminan, {
        source("FromCandela", "Candela"),
        target("2", "ToHefnerCandle", " 2.173913"),
        target("6", "ToLumen", " 2.173913"),
        target("6", "ToNit", " 2.173913"),
        target("6", "ToPoise", " 0"),
        target("6", "ToStoke", " 0"),
        target("6", "ToG", " 0"),
        target("6", "ToRotationalAcceleration", " 0"),
        source("FromPoise", "Poise"),
        target("3", "ToReyn", " 4.351132E-05"),
        target("7", "ToStoke", " 4.351132E-05"),
        target("7", "ToLumen", " 2.173913"),
        target("7", "ToG", " 0"),
        source("FromG", "G"),
        target("1", "ToGalileo", " 980.665"),
        target("5", "ToAngularAcceleration", " 980.665"),
        target("5", "ToSt", " 4.351132E-05"),
        target("5", "ToLam", " 2.173913"),
    });
    // A target whose family has no ticked source shows the one shared result, so ToScore shows the
    // 5 from ToHz; ToB with 3 still converts from Kb, giving 3072.
    row("frmData: all four families share one result", CategoryId::Data, {
        target("4", "ToKb", " 0"),
        source("FromKb", "Kb"),
        target("2", "ToB", " 2048"),
        target("9", "ToHz", " 2048"),
        target("9", "ToDozen", " 2048"),
        target("9", "ToBaud", " 2048"),
        source("FromHertz", "Hertz"),
        target("5", "ToHz", " 5"),
        target("6", "ToScore", " 5"),
        target("3", "ToB", " 3072"),
        target("6", "ToBps", " 3072"),
    });
    // clang-format on
}

void FamilyWindowsTest::resultsFollowTheirFamilies() {
    QFETCH(CategoryId, id);
    QFETCH(std::vector<Step>, steps);
    QWidget* window = ui->showCategory(id);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const QString shown = run(id, window, steps[i]);
        // A failure recorded inside run() or closeAndShowAgain() does not return from here, so the
        // row stops instead of comparing against a stale window.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(at(i, steps[i], shown), at(i, steps[i], steps[i].expected));
    }
    // The row must end with no message recorded by the fixture's services.
    QVERIFY(ui->services.messages.empty());
}

// Each row lists the family menus as object name, then caption; captions are compared exactly,
// trailing blanks included, and need not match the name, as with mnuSWeightMass captioned
// &Density.
void FamilyWindowsTest::menuBarHoldsTheFamilyMenusThenTheFrameMenus_data() {
    QTest::addColumn<CategoryId>("id");
    QTest::addColumn<QStringList>("familyMenus"); // name, then caption
    const auto row = [](CategoryId id, const QStringList& menus) {
        QTest::newRow(categoryTable(id).windowName.data()) << id << menus;
    };
    row(CategoryId::Length, {"mnuAngles", "&Angle ", "mnuEnergyMeasure", "&Energy ",
                             "mnuLengthConversion", "&Length "});
    row(CategoryId::Square, {"mnuArea", "&Area", "mnuDensity", "&Mass "});
    row(CategoryId::Weight, {"mnuSWeightMass", "&Density", "mnuSVolume", "&Volume"});
    row(CategoryId::Electric, {"mnuElectricity", "&Electricity", "mnuMagnetism", "&Magnetism"});
    row(CategoryId::Temperature,
        {"mnuForce", "&Force", "mnuSPressure", "&Pressure", "mnuTemperature", "&Temperature"});
    row(CategoryId::Liquid, {"mnuLiquid", "&Liquid ", "mnuPowerMeasure", "&Power "});
    row(CategoryId::TimeVel, {"mnuTime", "&Time", "mnuVelocity", "&Velocity"});
    row(CategoryId::Luminan, {"mnuAcceleration1", "&Acceleration", "mnuLuminan", "&Luminance",
                              "mnuViscosity", "&Viscosity"});
    row(CategoryId::Data,
        {"mnuData", "&Data", "mnuFrequency", "&Frequency ", "mnuSundryUnits", "&Sundry Units"});
}

void FamilyWindowsTest::menuBarHoldsTheFamilyMenusThenTheFrameMenus() {
    QFETCH(CategoryId, id);
    QFETCH(QStringList, familyMenus);
    auto* window = qobject_cast<QMainWindow*>(ui->showCategory(id));
    QVERIFY(window);
    QStringList shown;
    // Each top-level action must own a menu; shown alternates that menu's object name and the
    // action's caption, the layout the rows use.
    for (const QAction* top : window->menuBar()->actions()) {
        QVERIFY(top->menu());
        shown << top->menu()->objectName() << top->text();
    }
    const QStringList frameMenus{"mnuEdit", "&Edit", "mnuOptions", "&Options", "mnuHelp", "&Help"};
    // The family menus come first, then Edit, Options and Help in that order; a missing, extra or
    // reordered menu fails the comparison.
    QCOMPARE(shown, familyMenus + frameMenus);
}

} // namespace vc

// QTEST_MAIN supplies main() for this class, and the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(vc::FamilyWindowsTest)
#include "family_windows_test.moc"
