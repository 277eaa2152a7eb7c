/*
 * Defines frmLiquid's power family: twenty-two units sized in watts, plus a list of source-target
 * pairs whose sizes depart from the held ones, built on first use. departingSizes decides each
 * pair. Units of one kind that differ only in time unit take their per-hour counts, and pairs
 * aimed at any of fourteen listed targets take the rounder sizes of kRoundSizes. powerPairs sweeps
 * every ordered pair through that choice. powerFamily joins the units, those pairs, the power
 * result slot, a display divisor of 100 and 15 factor digits into one table made once.
 */
#include "liquid_families.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace vc::liquid_window {
namespace {

// Handed to the table as its displayDivisor.
constexpr DisplayDivisor kPowerDivisor = 100;
// Handed to the table as factorDigits. Per the note above departingSizes, departing pairs are held
// to these digits like all the others.
constexpr int kPowerFactorDigits = 15;

// Sizes in watts, to the digits the family has always held them: a boiler horsepower is
// 9809.50000047 W and a ton of refrigeration 3516.99999945 W.
constexpr std::array kPowerUnits{
    UnitItem{{"FromBtuHrI", "From BTU per Hour (Int'l)", "BTU per Hour (Intermational)",
              "BTU per Hour (International)"},
             {"ToBtuHrI", "To BTU per Hour (Int'l)", "BTU per Hour (International)",
              "BTU per Hour (International)"},
             0.2930710999873},
    UnitItem{
        {"FromBtuHrT", "From BTU per Hour (Therm)", "BTU per Hour (Therm)", "BTU per Hour (Therm)"},
        {"ToBtuHrT", "To BTU per Hour (Therm)", "BTU per Hour (Therm)", "BTU per Hour (Therm)"},
        0.2928751},
    UnitItem{{"FromBtuMinI", "From BTU per Minute (Int'l)", "BTU per Minute (Int'l)",
              "BTU per Minute (Int'l)"},
             {"ToBtuMinI", "To BTU per Minute (Int'l)", "BTU per Minute (Int'l)",
              "BTU per Minute (Int'l)"},
             17.5842666669},
    UnitItem{{"FromBtuMinT", "From BTU per Minute (Therm)", "BTU per Minute (Therm)",
              "BTU per Minute (Therm)"},
             {"ToBtuMinT", "To BTU per Minute (Therm)", "BTU per Minute (Therm)",
              "BTU per Minute (Therm)"},
             17.57249999958},
    UnitItem{{"FromBtuSecI", "From BTU per Second (Int'l)", "BTU per Second (Int'l)",
              "BTU per Second (Int'l)"},
             {"ToBtuSecI", "To BTU per Second (Int'l)", "BTU per Second (Int'l)",
              "BTU per Second (Int'l)"},
             1055.056},
    UnitItem{{"FromBtuSecT", "From BTU per Second (Therm)", "BTU per Second (Therm)",
              "BTU per Second (Therm)"},
             {"ToBtuSecT", "To BTU per Second (Therm)", "BTU per Second (Therm)",
              "BTU per Second (Thermal)"},
             1054.349999975},
    UnitItem{{"FromCalorieHrT", "From Calorie per Hour (Therm)", "Calorie per Hour (Therm)",
              "Calorie per Hour (Therm)"},
             {"ToCalorieHrT", "To Calorie per Hour (Therm)", "Calorie per Hour (Therm)",
              "Calorie per Hour (Therm)"},
             0.001162222189679},
    UnitItem{{"FromCalorieSecT", "From Calorie per Second (Therm)", "Calorie per Second (Therm)",
              "Calorie per Second (Therm)"},
             {"ToCalorieSecT", "To Calorie per Second (Therm)", "Calorie per Second (Therm)",
              "Calorie per Second (Therm)"},
             4.184},
    UnitItem{{"FromErgSec", "From Erg per Second", "Erg per Second", "Erg per Second"},
             {"ToErgSec", "To Erg per Second", "Erg per Second", "Erg per Second"},
             1e-7},
    UnitItem{{"FromFtPfHr", "From Foot Pound Force per Hour", "Ft Pound Force per Hour",
              "Ft Pound Force per Hour"},
             {"ToFtPfHr", "To Foot Pound Force per Hour", "Ft Pound Force per Hour",
              "Ft Pound Force per Hour"},
             0.0003766161},
    UnitItem{{"FromFtPfMin", "From Foot Pound Force per Minute", "Ft Pound Force per Minute",
              "Ft Pound Force per Minute"},
             {"ToFtPfMin", "To Foot Pound Force per Minute", "Ft Pound Force per Minute",
              "Ft Pound Force per Minute"},
             0.0225969700011},
    UnitItem{{"FromFtPfSec", "From Foot Pound Force per Second", "Ft Pound Force per Second",
              "Ft Pound Force per Second"},
             {"ToFtPfSec", "To Foot Pound Force per Second", "Ft Pound Force per Second",
              "Ft Pound Force per Second"},
             1.35581800031},
    UnitItem{{"FromHp550", "From Horsepower (550 ft-lbf/s)", "Horsepower (550 ft-lbf/s)",
              "Horsepower (550 ft-lbf/s)"},
             {"ToHp550", "To Horsepower (550 ft-lbf/s)", "Horsepower (550 ft-lbf/s)",
              "Horsepower (550 ft-lbf/s)"},
             745.699900273},
    UnitItem{{"FromHpB", "From Horsepower (Boiler)", "Horsepower (Boiler)", "Horsepower (Boiler)"},
             {"ToHpB", "To Horsepower (Boiler)", "Horsepower (Boiler)", "Horsepower (Boiler)"},
             9809.50000047},
    UnitItem{
        {"FromHpE", "From Horsepower (Electric)", "Horsepower (Electric)", "Horsepower (Electric)"},
        {"ToHpE", "To Horsepower (Electric)", "Horsepower (Electric)", "Horsepower (Electric)"},
        745.999999848},
    UnitItem{{"FromHpM", "From Horsepower (Metric)", "Horsepower (Metric)", "Horsepower (Metric)"},
             {"ToHpM", "To Horsepower (Metric)", "Horsepower (Metric)", "Horsepower (Metric)"},
             735.499000087},
    UnitItem{{"FromHpW", "From Horsepower (Water)", "Horsepower (Water)", "Horsepower (Water)"},
             {"ToHpW", "To Horsepower (Water)", "Horsepower (Water)", "Horsepower (Water)"},
             746.042999865},
    UnitItem{{"FromKCT", "From Kilocalorie per Second (Therm)", "Kilocalorie per Second (Therm)",
              "Kilocalorie per Second (Therm)"},
             {"ToKCT", "To Kilocalorie (Therm)", "Kilocalorie (Therm)",
              "Kilocalorie per Second (Therm)"},
             4184.00000066},
    UnitItem{{"FromKilowatt", "From Kilowatt", "Kilowatt", "Kilowatt"},
             {"ToKilowatt", "To Kilowatt", "Kilowatt", "Kilowatt"},
             1000},
    UnitItem{{"FromMegawatt", "From Megawatt", "Megawatt", "Megawatt"},
             {"ToMegawatt", "To Megawatt", "Megawatt", "Megawatt"},
             1000000},
    UnitItem{{"FromTonR", "From Ton Refrigeration", "Ton Refrigeration", "Ton Refrigeration"},
             {"ToTonR", "To Ton Refrigeration", "Ton Refrigeration", "Ton Refrigerator"},
             3516.99999945},
    UnitItem{{"FromWatt", "From Watt", "Watt", "Watt"}, {"ToWatt", "To Watt", "Watt", "Watt"}, 1},
};

// Some targets have always reckoned their factors on rounder sizes, a few parts in 10^10
// off the held ones; the other targets take the held sizes.
constexpr std::array<UnitSize, kPowerUnits.size()> kRoundSizes{
    0.293071099987,   // FromBtuHrI
    0.2928751,        // FromBtuHrT
    17.5842666669,    // FromBtuMinI
    17.5725,          // FromBtuMinT
    1055.056,         // FromBtuSecI
    1054.35,          // FromBtuSecT
    0.00116222218965, // FromCalorieHrT
    4.184,            // FromCalorieSecT
    1e-7,             // FromErgSec
    0.0003766161,     // FromFtPfHr
    0.02259697,       // FromFtPfMin
    1.355818,         // FromFtPfSec
    745.6999,         // FromHp550
    9809.5,           // FromHpB
    746,              // FromHpE
    735.499000087,    // FromHpM
    746.043,          // FromHpW
    4184,             // FromKCT
    1000,             // FromKilowatt
    1000000,          // FromMegawatt
    3517,             // FromTonR
    1,                // FromWatt
};
// Targets reached on round sizes; the source of such a pair takes its own round size too. So
// FromHpB to ToHp550 uses 9809.5 and 745.6999 rather than 9809.50000047 and 745.699900273.
// kRoundSizes is read by the same index as kPowerUnits, so its entries must keep the unit table's
// order.
constexpr std::array<std::string_view, 14> kRoundSizeTargets{
    "ToBtuHrI",      "ToBtuHrT", "ToBtuMinI", "ToBtuMinT", "ToBtuSecI", "ToBtuSecT", "ToCalorieHrT",
    "ToCalorieSecT", "ToFtPfHr", "ToFtPfMin", "ToFtPfSec", "ToHp550",   "ToHpE",     "ToKCT"};

// Units that differ only in their time unit convert by the exact time ratio, not by
// their sizes: each is counted in units per hour of its kind.
enum class TimeRatioKind { ThermalBtu, InternationalBtu, Calorie };

// One unit counted in units of its kind per hour, for the exact time-ratio rule.
struct TimeRatioUnit {
    // Matched against the source item names of kPowerUnits.
    std::string_view sourceItem;
    TimeRatioKind kind;
    // For example, 3600 for BTU per second, since one per second is 3600 per hour, and 3600000 for
    // kilocalories per second counted in calories per hour.
    double perHourUnits;
};

// Nine units in three kinds. Between two of one kind the sizes become these counts, so thermal BTU
// per second to BTU per minute gets 3600 / 60 = 60 exactly, where the held sizes give
// 1054.349999975 / 17.57249999958.
constexpr std::array kTimeRatioUnits{
    TimeRatioUnit{"FromBtuHrT", TimeRatioKind::ThermalBtu, 1},
    TimeRatioUnit{"FromBtuMinT", TimeRatioKind::ThermalBtu, 60},
    TimeRatioUnit{"FromBtuSecT", TimeRatioKind::ThermalBtu, 3600},
    TimeRatioUnit{"FromBtuHrI", TimeRatioKind::InternationalBtu, 1},
    TimeRatioUnit{"FromBtuMinI", TimeRatioKind::InternationalBtu, 60},
    TimeRatioUnit{"FromBtuSecI", TimeRatioKind::InternationalBtu, 3600},
    TimeRatioUnit{"FromCalorieHrT", TimeRatioKind::Calorie, 1},
    TimeRatioUnit{"FromCalorieSecT", TimeRatioKind::Calorie, 3600},
    TimeRatioUnit{"FromKCT", TimeRatioKind::Calorie, 3600000},
};

// Takes an index into kPowerUnits and looks the unit up by its source item name, even when the
// index is the target end of a pair. A unit outside kTimeRatioUnits yields null.
const TimeRatioUnit* timeRatioUnit(std::size_t unit) {
    const auto found = std::ranges::find(kTimeRatioUnits, kPowerUnits[unit].source.name,
                                         &TimeRatioUnit::sourceItem);
    // On a match the pointer is into the constexpr array, so it stays valid for the program's
    // life.
    return found == kTimeRatioUnits.end() ? nullptr : &*found;
}

// True only when the target item at this index of kPowerUnits is one of the fourteen names in
// kRoundSizeTargets.
bool takesRoundSizes(std::size_t target) {
    return std::ranges::find(kRoundSizeTargets, kPowerUnits[target].target.name) !=
           kRoundSizeTargets.end();
}

// The sizes of a pair that departs from the held sizes, if it does; its factor follows
// the size rule over them, held to the family's digits like all the others.
std::optional<std::pair<UnitSize, UnitSize>> departingSizes(std::size_t source,
                                                            std::size_t target) {
    // The time rule is tested first and wins. BtuMinT to BtuSecT also has a round-size target, yet
    // it takes 60 and 3600.
    const TimeRatioUnit* from = timeRatioUnit(source);
    const TimeRatioUnit* to = timeRatioUnit(target);
    // Both ends must be time-ratio units of the same kind. Thermal to international BTU per hour
    // differs in kind, so it falls through and, its target being listed, takes round sizes
    // 0.2928751 and 0.293071099987.
    if (from && to && from->kind == to->kind)
        return std::pair{from->perHourUnits, to->perHourUnits};
    if (takesRoundSizes(target))
        return std::pair{kRoundSizes[source], kRoundSizes[target]};
    // Neither rule applies, as for every pair aimed at ToWatt, so the table's held sizes serve.
    return std::nullopt;
}

// Every departing pair with its sizes.
std::vector<PairRule> powerPairs() {
    // Checks all 22 × 22 ordered pairs in source-then-target order. departingSizes runs before s
    // != t is tested, and a unit paired with itself is dropped. Every time-ratio target is also a
    // round-size target, so the list comes to 14 round targets times their 21 other sources: 294
    // rules.
    std::vector<PairRule> pairs;
    for (std::size_t s = 0; s < kPowerUnits.size(); ++s)
        for (std::size_t t = 0; t < kPowerUnits.size(); ++t)
            if (const auto sizes = departingSizes(s, t); s != t && sizes)
                pairs.push_back(ownSizes(kPowerUnits[s].source.name, kPowerUnits[t].target.name,
                                         sizes->first, sizes->second));
    return pairs;
}

// Lists source and target items in the unit table's order at levels 1 to 3, with tags on the top
// menu and both submenus.
constexpr std::array kPowerMenus{
    submenu(1, "mnuPowerMeasure", "&Power ", "Power Measure"),
    submenu(2, "mnuSourcePower", "&Source", "Source"),
    unitEntry(3, "FromBtuHrI"),
    unitEntry(3, "FromBtuHrT"),
    unitEntry(3, "FromBtuMinI"),
    unitEntry(3, "FromBtuMinT"),
    unitEntry(3, "FromBtuSecI"),
    unitEntry(3, "FromBtuSecT"),
    unitEntry(3, "FromCalorieHrT"),
    unitEntry(3, "FromCalorieSecT"),
    unitEntry(3, "FromErgSec"),
    unitEntry(3, "FromFtPfHr"),
    unitEntry(3, "FromFtPfMin"),
    unitEntry(3, "FromFtPfSec"),
    unitEntry(3, "FromHp550"),
    unitEntry(3, "FromHpB"),
    unitEntry(3, "FromHpE"),
    unitEntry(3, "FromHpM"),
    unitEntry(3, "FromHpW"),
    unitEntry(3, "FromKCT"),
    unitEntry(3, "FromKilowatt"),
    unitEntry(3, "FromMegawatt"),
    unitEntry(3, "FromTonR"),
    unitEntry(3, "FromWatt"),
    separator(2, "mnuYer"),
    submenu(2, "mnuTargetPower", "&Target", "Target"),
    unitEntry(3, "ToBtuHrI"),
    unitEntry(3, "ToBtuHrT"),
    unitEntry(3, "ToBtuMinI"),
    unitEntry(3, "ToBtuMinT"),
    unitEntry(3, "ToBtuSecI"),
    unitEntry(3, "ToBtuSecT"),
    unitEntry(3, "ToCalorieHrT"),
    unitEntry(3, "ToCalorieSecT"),
    unitEntry(3, "ToErgSec"),
    unitEntry(3, "ToFtPfHr"),
    unitEntry(3, "ToFtPfMin"),
    unitEntry(3, "ToFtPfSec"),
    unitEntry(3, "ToHp550"),
    unitEntry(3, "ToHpB"),
    unitEntry(3, "ToHpE"),
    unitEntry(3, "ToHpM"),
    unitEntry(3, "ToHpW"),
    unitEntry(3, "ToKCT"),
    unitEntry(3, "ToKilowatt"),
    unitEntry(3, "ToMegawatt"),
    unitEntry(3, "ToTonR"),
    unitEntry(3, "ToWatt"),
};

} // namespace

// Unlike the other families' tables, this one is not constexpr, because its pairs come from a
// vector built at run time. Both statics are made on the first call, the pairs first so they exist
// when the table is made from them. The language runs this once even with concurrent callers, and
// retries on the next call if building throws.
const FamilyTable& powerFamily() {
    static const std::vector<PairRule> pairs = powerPairs();
    static const FamilyTable table{.name = "power",
                                   .units = kPowerUnits,
                                   .pairs = pairs,
                                   .resultSlot = kPowerResult,
                                   .displayDivisor = kPowerDivisor,
                                   .factorDigits = kPowerFactorDigits};
    return table;
}

// A view of the constant menu, valid for the program's life.
std::span<const MenuEntry> powerMenus() {
    return kPowerMenus;
}

} // namespace vc::liquid_window
