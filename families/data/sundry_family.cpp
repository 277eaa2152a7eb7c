/*
 * Defines frmData's sundry-units family: counts, ratios and paper quantities sized against a
 * dimensionless 1. The two percent entries both have size 0.01 but distinct item names, since
 * names must be unique within a window; converting between them gives factor 1. Examples: 50 %
 * into Dimensionless Unit gives 0.5, Great Gross into Dozen gives 1728 / 12 = 144, and Dozen into
 * Score gives 0.6. Karat into % gives (1/24) / 0.01, about 4.1667, held to the table's number of
 * significant digits.
 */
#include "data_families.h"

#include <array>

namespace vc::data_window {
namespace {

// Sizes in dimensionless units. The googol reaches far beyond the single range, so
// almost any input from it overflows and almost any input into it stores 0. The karat is
// a twenty-fourth part.
constexpr std::array kSundryUnits{
    UnitItem{{"FromPercent", "From %", "", "%"}, {"ToPercent", "To %", "", "%"}, 0.01},
    UnitItem{{"FromBakersDozen", "From Bakers Dozen", "", "Bakers Dozen"},
             {"ToBakersDozen", "To Bakers Dozen", "", "Bakers Dozen"},
             13},
    UnitItem{{"FromBasisPoint", "From Basis Point", "", "Basis Point"},
             {"ToBasisPoint", "To Basis Point", "", "Basis Point"},
             0.0001},
    UnitItem{{"FromBundle", "From Bundle", "", "Bundle (Paper)"},
             {"ToBundle", "To Bundle", "", "Bundle (Paper)"},
             1000},
    UnitItem{{"FromCase", "From Case", "", "Case (Paper)"},
             {"ToCase", "To Case", "", "Case (Paper)"},
             4000},
    UnitItem{{"FromConcentrationMassToMass", "From Concentration Mass To Mass", "",
              "Concentration Mass to Mass"},
             {"ToConcentrationMassToMass", "To Concentration Mass To Mass", "",
              "Concentration Mass to Mass"},
             1},
    UnitItem{{"FromConcentrationVolumeToVolume", "From Concentration Volume To Volume", "",
              "Concentration Volume to Volume"},
             {"ToConcentrationVolumeToVolume", "To Concentration Volume To Volume", "",
              "Concentration Volume to Volume"},
             1},
    UnitItem{{"FromCoolingDuty", "From Cooling Duty", "", "Cooling Duty"},
             {"ToCoolingDuty", "To Cooling Duty", "", "Cooling Duty"},
             1},
    UnitItem{{"FromDimensionlessUnit", "From Dimensionless Unit", "", "Dimensionless Unit"},
             {"ToDimensionlessUnit", "To Dimensionless Unit", "", "Dimensionless Unit"},
             1},
    UnitItem{{"FromDozen", "From Dozen", "", "Dozen"}, {"ToDozen", "To Dozen", "", "Dozen"}, 12},
    UnitItem{{"FromDry", "From Dry", "", "Dry"}, {"ToDry", "To Dry", "", "Dry"}, 1.16364718614719},
    UnitItem{{"FromGoogol", "From Googol", "", "Googol"},
             {"ToGoogol", "To Googol", "", "Googol"},
             1e100},
    UnitItem{{"FromGreatGross", "From Great Gross", "", "Great Gross"},
             {"ToGreatGross", "To Great Gross", "", "Great Gross"},
             1728},
    UnitItem{
        {"FromKarat", "From Karat", "", "Karat"}, {"ToKarat", "To Karat", "", "Karat"}, 1.0 / 24},
    UnitItem{{"FromLengthToLength", "From Length To Length", "", "Length to Length"},
             {"ToLengthToLength", "To Length To Length", "", "Length to Length"},
             1},
    UnitItem{{"FromMassToMassConcentration", "From Mass To Mass Concentration", "",
              "Mass to Mass Concentration"},
             {"ToMassToMassConcentration", "To Mass To Mass Concentration", "",
              "Mass to Mass Concentration"},
             1},
    UnitItem{{"FromPercente", "From Percent", "", "Percent"},
             {"ToPercente", "To Percent", "", "Percent"},
             0.01},
    UnitItem{{"FromPi", "From Pi", "", "Pi"}, {"ToPi", "To Pi", "", "Pi"}, 3.14159265358979},
    UnitItem{{"FromProof", "From Proof", "", "Proof"}, {"ToProof", "To Proof", "", "Proof"}, 0.005},
    UnitItem{{"FromQuire", "From Quire", "", "Quire (Paper)"},
             {"ToQuire", "To Quire", "", "Quire (Paper)"},
             25},
    UnitItem{{"FromReam", "From Ream", "", "Ream (Paper)"},
             {"ToReam", "To Ream", "", "Ream (Paper)"},
             500},
    UnitItem{{"FromScore", "From Score", "", "Score"}, {"ToScore", "To Score", "", "Score"}, 20},
    UnitItem{
        {"FromScotch", "From Scotch", "", "Scotch"}, {"ToScotch", "To Scotch", "", "Scotch"}, 0.43},
    UnitItem{
        {"FromUk", "From Uk", "", "Uk (British)"}, {"ToUk", "To Uk", "", "Uk (British)"}, 1.000002},
    UnitItem{{"FromUkCaliber", "From Uk Caliber", "", "Uk Caliber (British Caliber)"},
             {"ToUkCaliber", "To Uk Caliber", "", "Uk Caliber (British Caliber)"},
             0.001},
};

} // namespace

// The family writes the same result slot as the other data families. With sizes from 0.0001 (Basis
// Point) to 1e100 (Googol), the construction check compares quotients of 1e104 and 1e-104. If it
// failed, every unlisted pair would be checked on its own.
const MenuFamily& sundryFamily() {
    static constexpr MenuFamily family{
        {.name = "sundry units",
         .units = kSundryUnits,
         .resultSlot = kSharedResult,
         .displayDivisor = kUndivided},
        {"mnuSundryUnits", "&Sundry Units", "mnuSourcee", "mnuG", "mnuTargett"}};
    return family;
}

} // namespace vc::data_window
