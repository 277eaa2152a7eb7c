#include "frame_settings.h"

#include <cstddef>

namespace vc {
namespace {

constexpr DesignFont kSansBold{kMsSansSerif, 7.8, FontWeight::Bold};
constexpr std::string_view kShowToolBar = "&Show Floating ToolBar";
constexpr std::string_view kShowToolbar = "&Show Floating Toolbar";
constexpr std::string_view kExitProgram = "E&xit Program";
constexpr std::string_view kAlwaysOnTop = "Always on Top";

using enum CategoryId;
using enum BorderStyle;
using enum SystemColor;

// In the order of CategoryId.
constexpr std::array<FrameSettings, 9> kFrames{{
    {Length,
     "frmLength",
     3,
     "Angle, Energy, Length",
     31,
     None,
     true,
     false,
     kSansBold,
     420,
     252,
     972,
     2208,
     WindowText,
     5160,
     60,
     kShowToolBar,
     "mnuExit",
     kExitProgram,
     "mnuAbout",
     "mAlways",
     kAlwaysOnTop},
    {Square,
     "frmSquare",
     9,
     "Area, Mass",
     26,
     None,
     false,
     false,
     DesignFont{kArial, 7.8, FontWeight::Regular},
     444,
     240,
     936,
     2196,
     ButtonText,
     5160,
     60,
     kShowToolBar,
     "mnuExitProgram",
     kExitProgram,
     "mnuAbout",
     "mAlways",
     "Always On Top"},
    {Weight,
     "frmWeight",
     6,
     "Density, Volume",
     26,
     FixedSingle,
     true,
     true,
     kSansBold,
     420,
     240,
     996,
     2208,
     WindowText,
     5160,
     48,
     kShowToolBar,
     "mnuExit",
     kExitProgram,
     "mnuAbout",
     "mAlways",
     "Always On Top"},
    {Electric,
     "frmElectric",
     3,
     "Electricity, Magnetism",
     24,
     None,
     false,
     true,
     kSansBold,
     432,
     240,
     924,
     2220,
     WindowText,
     5172,
     60,
     kShowToolBar,
     "mnuExit",
     kExitProgram,
     "mnuAbout",
     "mAlways",
     kAlwaysOnTop},
    {Temperature,
     "frmTemperature",
     3,
     "Force, Pressure, Temp",
     26,
     None,
     false,
     true,
     kSansBold,
     432,
     240,
     1008,
     2220,
     WindowText,
     5160,
     60,
     kShowToolBar,
     "mnuExit",
     kExitProgram,
     "mnuAbout",
     "mAlways",
     kAlwaysOnTop},
    {Liquid,    "frmLiquid",  7,         "Liquid, Power", 25,
     None,      false,        true,      kSansBold,       468,
     240,       936,          2184,      WindowText,      5148,
     60,        kShowToolBar, "mnuExit", "&Exit Program", "mnuAbout",
     "mAlways", kAlwaysOnTop},
    {TimeVel,     "frmTime_Vel", 7,         "Time, Velocity", 26,
     None,        false,         false,     std::nullopt,     456,
     240,         1008,          2232,      ButtonText,       5160,
     60,          kShowToolBar,  "mnuExit", kExitProgram,     "mnuAboutBox",
     "mnuAlways", kAlwaysOnTop},
    {Luminan,
     "frmLuminan",
     3,
     "Acceler, Lunin, Viscos",
     26,
     None,
     false,
     true,
     kSansBold,
     456,
     252,
     1032,
     2208,
     WindowText,
     5160,
     60,
     kShowToolbar,
     "mnuExit",
     kExitProgram,
     "mnuAbout",
     "mAlways",
     kAlwaysOnTop},
    {Data,
     "frmData",
     3,
     "Data, Freq, Sun Units",
     26,
     None,
     false,
     true,
     DesignFont{kArial, 7.8, FontWeight::Bold},
     432,
     252,
     924,
     2256,
     WindowText,
     5160,
     60,
     kShowToolbar,
     "mnuExit",
     kExitProgram,
     "mnuAbout",
     "mAlways",
     kAlwaysOnTop},
}};

// One row per target window in the submenu's order: the usual caption, then the entry's
// name in each holder window (in the order of CategoryId; empty in the target's own) and
// the holders that spell the caption otherwise.
struct CaptionVariant {
    CategoryId holder;
    std::string_view caption;
};

struct UnitCategoryRow {
    CategoryId target;
    std::string_view caption;
    std::array<std::string_view, 9> names;
    std::array<CaptionVariant, 3> variants;
    std::size_t variantCount;
};

constexpr std::array<UnitCategoryRow, 9> kUnitCategories{{
    {Luminan,
     "Acceleration, Luminance, Viscosity",
     {"mnuAcceleration", "mnuLumin", "mnuAcceleration", "mnuAcceleration", "mnuAcceleration",
      "mnuAcceleration", "mnuAcceleration", "", "mnuLuminance"},
     {},
     0},
    {Length,
     "Angle, Energy, Length ",
     {"", "mnuLengthConversion", "mnuLength", "mnuLength", "mnuLength", "mnuLength", "mnuLength",
      "mnuLength", "mnuLength"},
     {},
     0},
    {Square,
     "Area, Mass ",
     {"mnuSquareMeasure", "", "mnuSquareMeasure", "mnuSquare", "mnuSquare", "mnuSquareMeasure",
      "mnuSquare", "mnuSquare", "mnuSquare"},
     {},
     0},
    {Data,
     "Data, Frequency, Sundry Units",
     {"mnuData", "mnuData", "mnuData", "mnuData", "mnuData", "mnuData", "mnuData", "mnuData", ""},
     {},
     0},
    {Weight,
     "Density, Volume",
     {"mnuWeight", "mnuWeightConversion", "", "mnuWeight", "mnuWeight", "mnuWeight", "mnuDryWeight",
      "mnuWeight", "mnuDensity"},
     {},
     0},
    {Electric,
     "Electricity, Magnetism",
     {"mnuElecMag", "mnuElecMag", "mnuElecMag", "", "mnuElecMag", "mnuElecMag", "mnuElecMag",
      "mnuElectricity", "mnuElectricity"},
     {},
     0},
    {Temperature,
     "Force, Pressure, Temperature ",
     {"mnuTemperature", "mnuTemperatureConversion", "mnuTemperature", "mnuForce", "",
      "mnuTemperature", "mnuTemperature", "mnuTemperature", "mnuTemperature"},
     {{{Electric, "Force, Pressure, Temperature"},
       {Luminan, "Force, Pressure, Temperature"},
       {Data, "Force, Pressure, Temperature"}}},
     3},
    {Liquid,
     "Liquid, Power ",
     {"mnuLiquid", "mnuLiquidConversion", "mnuLiquid", "mnuLiquid", "mnuLiquid", "", "mnuLiquid",
      "mnuLiquid", "mnuLiquid"},
     {{{Length, "Liquid , Power"}}},
     1},
    {TimeVel,
     "Time, Velocity",
     {"mnuVelocity", "mnuTime_Vel", "mnuTime_Vel", "mnuTime_Vel", "mnuTime_Vel", "mnuTime_Vel", "",
      "mnuTime_Vel", "mnuTime_Vel"},
     {{{Length, "Time, Velocity "}}},
     1},
}};

std::size_t indexOf(CategoryId id) {
    return static_cast<std::size_t>(id);
}

} // namespace

const FrameSettings& frameSettings(CategoryId id) {
    return kFrames[indexOf(id)];
}

QString windowCaption(const FrameSettings& settings) {
    return QStringLiteral("Dunmarrow") + QString(settings.captionBlanks, u' ') +
           QString::fromUtf8(settings.captionText.data(),
                             static_cast<qsizetype>(settings.captionText.size()));
}

QString toolBarCaption(const FrameSettings& settings) {
    return QString(settings.toolBarBlanks, u' ') + QStringLiteral("Velquin  ");
}

std::array<UnitCategoryEntry, 8> unitCategoryEntries(CategoryId holder) {
    std::array<UnitCategoryEntry, 8> entries{};
    std::size_t count = 0;
    for (const UnitCategoryRow& row : kUnitCategories) {
        if (row.target == holder)
            continue;
        std::string_view caption = row.caption;
        for (std::size_t v = 0; v < row.variantCount; ++v)
            if (row.variants[v].holder == holder)
                caption = row.variants[v].caption;
        entries[count++] = {row.target, row.names[indexOf(holder)], caption};
    }
    return entries;
}

} // namespace vc
