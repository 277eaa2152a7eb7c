/*
 * Holds the fixed table of what sets each category window's frame apart and the table of Unit
 * Categories submenu entries, and derives captions and a window's submenu entries from them.
 * frameSettings reads kFrames at the CategoryId's value, so the rows must stay in the enum's
 * order. unitCategoryEntries walks kUnitCategories in submenu order, skips the row of the asking
 * window and picks the item name and caption spelt for that window.
 */
#include "frame_settings.h"

#include <cstddef>

namespace vc {
namespace {

// The font of six windows; Square and Data use Arial instead, and TimeVel has none, leaving its
// font as it is.
constexpr DesignFont kSansBold{kMsSansSerif, 7.8, FontWeight::Bold};
// Seven windows use this spelling; Luminan and Data use the next one, which differs only in the
// case of one letter.
constexpr std::string_view kShowToolBar = "&Show Floating ToolBar";
constexpr std::string_view kShowToolbar = "&Show Floating Toolbar";
// The "&" marks the access key letter; Liquid spells its own with the key on the E instead.
constexpr std::string_view kExitProgram = "E&xit Program";
// Square and Weight write "On" with a capital instead.
constexpr std::string_view kAlwaysOnTop = "Always on Top";

using enum CategoryId;
using enum BorderStyle;
using enum SystemColor;

// In the order of CategoryId.
constexpr std::array<FrameSettings, 9> kFrames{{
    {.id = Length,
     .windowName = "frmLength",
     .captionBlanks = 3,
     .captionText = "Angle, Energy, Length",
     .toolBarBlanks = 31,
     .borderStyle = None,
     .inTaskbar = true,
     .greyBack = false,
     .windowFont = kSansBold,
     .eraseWidth = 420,
     .eraseHeight = 252,
     .exitWidth = 972,
     .hintWidth = 2208,
     .hintColor = WindowText,
     .mainPanelWidth = 5160,
     .inputTop = 60,
     .showToolbarCaption = kShowToolBar,
     .exitName = "mnuExit",
     .exitCaption = kExitProgram,
     .aboutName = "mnuAbout",
     .alwaysName = "mAlways",
     .alwaysCaption = kAlwaysOnTop},
    {.id = Square,
     .windowName = "frmSquare",
     .captionBlanks = 9,
     .captionText = "Area, Mass",
     .toolBarBlanks = 26,
     .borderStyle = None,
     .inTaskbar = false,
     .greyBack = false,
     .windowFont = DesignFont{kArial, 7.8, FontWeight::Regular},
     .eraseWidth = 444,
     .eraseHeight = 240,
     .exitWidth = 936,
     .hintWidth = 2196,
     .hintColor = ButtonText,
     .mainPanelWidth = 5160,
     .inputTop = 60,
     .showToolbarCaption = kShowToolBar,
     .exitName = "mnuExitProgram",
     .exitCaption = kExitProgram,
     .aboutName = "mnuAbout",
     .alwaysName = "mAlways",
     .alwaysCaption = "Always On Top"},
    {.id = Weight,
     .windowName = "frmWeight",
     .captionBlanks = 6,
     .captionText = "Density, Volume",
     .toolBarBlanks = 26,
     .borderStyle = FixedSingle,
     .inTaskbar = true,
     .greyBack = true,
     .windowFont = kSansBold,
     .eraseWidth = 420,
     .eraseHeight = 240,
     .exitWidth = 996,
     .hintWidth = 2208,
     .hintColor = WindowText,
     .mainPanelWidth = 5160,
     .inputTop = 48,
     .showToolbarCaption = kShowToolBar,
     .exitName = "mnuExit",
     .exitCaption = kExitProgram,
     .aboutName = "mnuAbout",
     .alwaysName = "mAlways",
     .alwaysCaption = "Always On Top"},
    {.id = Electric,
     .windowName = "frmElectric",
     .captionBlanks = 3,
     .captionText = "Electricity, Magnetism",
     .toolBarBlanks = 24,
     .borderStyle = None,
     .inTaskbar = false,
     .greyBack = true,
     .windowFont = kSansBold,
     .eraseWidth = 432,
     .eraseHeight = 240,
     .exitWidth = 924,
     .hintWidth = 2220,
     .hintColor = WindowText,
     .mainPanelWidth = 5172,
     .inputTop = 60,
     .showToolbarCaption = kShowToolBar,
     .exitName = "mnuExit",
     .exitCaption = kExitProgram,
     .aboutName = "mnuAbout",
     .alwaysName = "mAlways",
     .alwaysCaption = kAlwaysOnTop},
    {.id = Temperature,
     .windowName = "frmTemperature",
     .captionBlanks = 3,
     .captionText = "Force, Pressure, Temp",
     .toolBarBlanks = 26,
     .borderStyle = None,
     .inTaskbar = false,
     .greyBack = true,
     .windowFont = kSansBold,
     .eraseWidth = 432,
     .eraseHeight = 240,
     .exitWidth = 1008,
     .hintWidth = 2220,
     .hintColor = WindowText,
     .mainPanelWidth = 5160,
     .inputTop = 60,
     .showToolbarCaption = kShowToolBar,
     .exitName = "mnuExit",
     .exitCaption = kExitProgram,
     .aboutName = "mnuAbout",
     .alwaysName = "mAlways",
     .alwaysCaption = kAlwaysOnTop},
    {.id = Liquid,
     .windowName = "frmLiquid",
     .captionBlanks = 7,
     .captionText = "Liquid, Power",
     .toolBarBlanks = 25,
     .borderStyle = None,
     .inTaskbar = false,
     .greyBack = true,
     .windowFont = kSansBold,
     .eraseWidth = 468,
     .eraseHeight = 240,
     .exitWidth = 936,
     .hintWidth = 2184,
     .hintColor = WindowText,
     .mainPanelWidth = 5148,
     .inputTop = 60,
     .showToolbarCaption = kShowToolBar,
     .exitName = "mnuExit",
     .exitCaption = "&Exit Program",
     .aboutName = "mnuAbout",
     .alwaysName = "mAlways",
     .alwaysCaption = kAlwaysOnTop},
    {.id = TimeVel,
     .windowName = "frmTime_Vel",
     .captionBlanks = 7,
     .captionText = "Time, Velocity",
     .toolBarBlanks = 26,
     .borderStyle = None,
     .inTaskbar = false,
     .greyBack = false,
     .windowFont = std::nullopt,
     .eraseWidth = 456,
     .eraseHeight = 240,
     .exitWidth = 1008,
     .hintWidth = 2232,
     .hintColor = ButtonText,
     .mainPanelWidth = 5160,
     .inputTop = 60,
     .showToolbarCaption = kShowToolBar,
     .exitName = "mnuExit",
     .exitCaption = kExitProgram,
     .aboutName = "mnuAboutBox",
     .alwaysName = "mnuAlways",
     .alwaysCaption = kAlwaysOnTop},
    {.id = Luminan,
     .windowName = "frmLuminan",
     .captionBlanks = 3,
     .captionText = "Acceler, Lunin, Viscos",
     .toolBarBlanks = 26,
     .borderStyle = None,
     .inTaskbar = false,
     .greyBack = true,
     .windowFont = kSansBold,
     .eraseWidth = 456,
     .eraseHeight = 252,
     .exitWidth = 1032,
     .hintWidth = 2208,
     .hintColor = WindowText,
     .mainPanelWidth = 5160,
     .inputTop = 60,
     .showToolbarCaption = kShowToolbar,
     .exitName = "mnuExit",
     .exitCaption = kExitProgram,
     .aboutName = "mnuAbout",
     .alwaysName = "mAlways",
     .alwaysCaption = kAlwaysOnTop},
    {.id = Data,
     .windowName = "frmData",
     .captionBlanks = 3,
     .captionText = "Data, Freq, Sun Units",
     .toolBarBlanks = 26,
     .borderStyle = None,
     .inTaskbar = false,
     .greyBack = true,
     .windowFont = DesignFont{kArial, 7.8, FontWeight::Bold},
     .eraseWidth = 432,
     .eraseHeight = 252,
     .exitWidth = 924,
     .hintWidth = 2256,
     .hintColor = WindowText,
     .mainPanelWidth = 5160,
     .inputTop = 60,
     .showToolbarCaption = kShowToolbar,
     .exitName = "mnuExit",
     .exitCaption = kExitProgram,
     .aboutName = "mnuAbout",
     .alwaysName = "mAlways",
     .alwaysCaption = kAlwaysOnTop},
}};

// One row per target window in the submenu's order: the usual caption, then the entry's
// name in each holder window (in the order of CategoryId; empty in the target's own) and
// the holders that spell the caption otherwise.
struct CaptionVariant {
    // The window whose submenu shows this spelling instead of the row's usual caption.
    CategoryId holder;
    std::string_view caption;
};

struct UnitCategoryRow {
    CategoryId target;
    std::string_view caption;
    // Indexed by the holder's CategoryId value; the slot at the target's own index is never read,
    // because the row is skipped for that holder.
    std::array<std::string_view, 9> names;
    // Only the first variantCount slots are meaningful; the rest are default values.
    std::array<CaptionVariant, 3> variants;
    // Between 0 and 3; 0 means every holder shows the usual caption.
    std::size_t variantCount;
};

// The rows run in alphabetical order of caption; trailing blanks in some captions are part of the
// menu text, and the variants exist where a holder writes the caption without them or with other
// spacing.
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

// The id must be one of the nine CategoryId values; all three per-window arrays have exactly nine
// slots in the enum's order.
std::size_t indexOf(CategoryId id) {
    return static_cast<std::size_t>(id);
}

} // namespace

// A reference into the static table, valid for the whole run of the program.
const FrameSettings& frameSettings(CategoryId id) {
    return kFrames[indexOf(id)];
}

// For Length, with three blanks: the fixed name, three spaces, then "Angle, Energy, Length".
QString windowCaption(const FrameSettings& settings) {
    // The explicit size is needed because a string_view need not end in a null character.
    return QStringLiteral("Dunmarrow") + QString(settings.captionBlanks, u' ') +
           QString::fromUtf8(settings.captionText.data(),
                             static_cast<qsizetype>(settings.captionText.size()));
}

QString toolBarCaption(const FrameSettings& settings) {
    // For Length: 31 spaces, then the name with its two trailing spaces.
    return QString(settings.toolBarBlanks, u' ') + QStringLiteral("Velquin  ");
}

// Exactly one row has the holder as its target, so eight rows fill the eight slots and count ends
// at 8.
std::array<UnitCategoryEntry, 8> unitCategoryEntries(CategoryId holder) {
    std::array<UnitCategoryEntry, 8> entries{};
    std::size_t count = 0;
    for (const UnitCategoryRow& row : kUnitCategories) {
        if (row.target == holder)
            continue;
        std::string_view caption = row.caption;
        // A holder appears at most once in a row's variants, so at most one replacement takes
        // place.
        for (std::size_t v = 0; v < row.variantCount; ++v)
            if (row.variants[v].holder == holder)
                caption = row.variants[v].caption;
        // For holder Length (index 0) the Liquid row gives name "mnuLiquid" and the variant
        // caption "Liquid , Power"; for holder Square (index 1) the Luminan row gives name
        // "mnuLumin" and its usual caption.
        entries[count++] = {row.target, row.names[indexOf(holder)], caption};
    }
    return entries;
}

} // namespace vc
