/*
 * Describes the temperature family of frmTemperature: Celsius, Fahrenheit, Kelvin and Rankine,
 * whose conversions add offsets as well as scale, so each ordered pair of two different scales has
 * a formula of its own and the units carry no sizes. The menu offers the four scales as sources
 * and again as targets. The family writes to the temperature result, slot 0.
 */
#include "temperature_families.h"

#include <array>

namespace vc::temperature_window {
namespace {

// The scale factors have always been held in single precision (5/9 and 9/5 rounded to a
// float) and then used in double arithmetic, which shows in the seventh digit: 273.15 K
// gives 31.99999 °F. Two formulas scale by the integers in double precision instead.
constexpr double kFiveNinths = static_cast<double>(5.0f / 9.0f);
constexpr double kNineFifths = static_cast<double>(9.0f / 5.0f);

double fahrenheitToCelsius(double x) {
    // Exact integer scaling in double precision: 212 gives (180 * 5) / 9 = 100.
    return ((x - 32) * 5) / 9;
}
double kelvinToCelsius(double x) {
    return x - 273.15;
}
double rankineToCelsius(double x) {
    return (kFiveNinths * x) - 273.15;
}
double celsiusToFahrenheit(double x) {
    // Uses the float 9/5, about 1.79999995, so 100 °C gives about 211.999995 rather than 212.
    return (kNineFifths * x) + 32;
}
double kelvinToFahrenheit(double x) {
    return (kNineFifths * x) - 459.67;
}
double rankineToFahrenheit(double x) {
    return x - 459.67;
}
double celsiusToKelvin(double x) {
    return x + 273.15;
}
double fahrenheitToKelvin(double x) {
    // The float 5/9 shows here as well: 32 °F gives 491.67 × 0.5555556, about 273.15001 K.
    return kFiveNinths * (x + 459.67);
}
double rankineToKelvin(double x) {
    return kFiveNinths * x;
}
double celsiusToRankine(double x) {
    // Integer scaling like fahrenheitToCelsius: 100 °C gives 491.67 + 180 = 671.67 °R.
    return 491.67 + ((x * 9) / 5);
}
double fahrenheitToRankine(double x) {
    return x + 459.67;
}
double kelvinToRankine(double x) {
    return kNineFifths * x;
}

constexpr std::array kTemperatureUnits{
    UnitItem{{"FromCelsius", "From Celsius", "Celsius", "Celsius"},
             {"ToCelsius", "To Celsius", "Celsius", "Celsius"}},
    UnitItem{{"FromFahrenheit", "From Fahrenheit", "Fahrenheit", "Fahrenheit"},
             {"ToFahrenheit", "To Fahrenheit", "Fahrenheit", "Fahrenheit"}},
    UnitItem{{"FromKelvin", "From Kelvin", "", "Kelvin"}, {"ToKelvin", "To Kelvin", "", "Kelvin"}},
    UnitItem{{"FromRankine", "From Rankine", "", "Rankine"},
             {"ToRankine", "To Rankine", "", "Rankine"}},
};

// One formula for each of the twelve ordered pairs of two different scales; no entry maps a scale
// to itself. Each name must match a From or To item of kTemperatureUnits by its first string.
constexpr std::array kTemperaturePairs{
    formula("FromFahrenheit", "ToCelsius", fahrenheitToCelsius),
    formula("FromKelvin", "ToCelsius", kelvinToCelsius),
    formula("FromRankine", "ToCelsius", rankineToCelsius),
    formula("FromCelsius", "ToFahrenheit", celsiusToFahrenheit),
    formula("FromKelvin", "ToFahrenheit", kelvinToFahrenheit),
    formula("FromRankine", "ToFahrenheit", rankineToFahrenheit),
    formula("FromCelsius", "ToKelvin", celsiusToKelvin),
    formula("FromFahrenheit", "ToKelvin", fahrenheitToKelvin),
    formula("FromRankine", "ToKelvin", rankineToKelvin),
    formula("FromCelsius", "ToRankine", celsiusToRankine),
    formula("FromFahrenheit", "ToRankine", fahrenheitToRankine),
    formula("FromKelvin", "ToRankine", kelvinToRankine),
};

constexpr std::array kTemperatureMenus{
    submenu(1, "mnuTemperature", "&Temperature", "Temperature"),
    submenu(2, "FromTemperature", "&Source", "Source "),
    unitEntry(3, "FromCelsius"),
    unitEntry(3, "FromFahrenheit"),
    unitEntry(3, "FromKelvin"),
    unitEntry(3, "FromRankine"),
    separator(2, "mnuAbc"),
    submenu(2, "ToTemperature", "&Target", "Target "),
    unitEntry(3, "ToCelsius"),
    unitEntry(3, "ToFahrenheit"),
    unitEntry(3, "ToKelvin"),
    unitEntry(3, "ToRankine"),
};

// Unlike the force family, no unit has a size and the display divisor is 1.
constexpr FamilyTable kTemperature{.name = "temperature",
                                   .units = kTemperatureUnits,
                                   .pairs = kTemperaturePairs,
                                   .resultSlot = kTemperatureResult,
                                   .displayDivisor = 1};

} // namespace

// Returns the constant table, which stays valid for the whole program.
const FamilyTable& temperatureFamily() {
    return kTemperature;
}
std::span<const MenuEntry> temperatureMenus() {
    return kTemperatureMenus;
}

} // namespace vc::temperature_window
