/*
 * Builds the floating launcher: a fixed-size, light grey window with a caption bar, and a panel
 * holding twelve buttons made from the kButtons table. Each button forwards its own control-array
 * index, not its position in the table, to the onButton callback passed to the constructor.
 */
#include "launcher_form.h"

#include "assets/asset_paths.h"

#include "frame/design_look.h"
#include "frame/drawings.h"
#include "frame/panel_3d.h"
#include "frame/panel_design.h"
#include "frame/twips.h"
#include "frame/window_manager_hints.h"

#include <QPushButton>

#include <array>

namespace vc {
namespace {

// index is the value handed to onButton. Its values run from 2 to 13 and follow no grid order, so
// the handler must match on index and never on table position.
struct ButtonDesign {
    int index;
    Twips left;
    Twips top;
    const char* caption;
    bool category; // red category captions, blue for the bottom row
};

// Each column is exactly one button width further along, so buttons in a row touch with no gap.
constexpr Twips kColumn1 = 12, kColumn2 = 1692, kColumn3 = 3372;
constexpr Twips kRow1 = 24, kRow2 = 240, kRow3 = 456, kRow4 = 672;
constexpr Twips kButtonWidth = 1680, kButtonHeight = 228;

// Entries are in creation order, three to a row. The first nine have category captions; the last
// row's indices 9, 10 and 11 are the ones the handler treats as hide, help and exit.
constexpr std::array<ButtonDesign, 12> kButtons{{
    {12, kColumn1, kRow1, "Acceler, Lumin, Viscos", true},
    {13, kColumn2, kRow1, "Data, Freq, Sun Units ", true},
    {6, kColumn3, kRow1, "Force, Pressure, Temp", true},
    {2, kColumn1, kRow2, "Angle, Energy, Length", true},
    {4, kColumn2, kRow2, "Density, Volume", true},
    {7, kColumn3, kRow2, "Liquid, Power", true},
    {3, kColumn1, kRow3, "Area, Mass", true},
    {5, kColumn2, kRow3, "Electricity, Magnetism", true},
    {8, kColumn3, kRow3, "Time, Velocity", true},
    {9, kColumn1, kRow4, "Hide Floating Toolbar", false},
    {10, kColumn2, kRow4, "Help", false},
    {11, kColumn3, kRow4, "Exit Program", false},
}};

// The window manager draws the caption bar and border around the designed outer size.
constexpr Twips kWidth = 5052, kHeight = 888;
// Computed once when the file's statics are initialised; the same window name is used as the
// form's object name.
const QString kIcon = windowIconPath(u"frmFloatIngToolBar");

QPushButton* makeButton(QWidget& toolbar, const ButtonDesign& design) {
    auto* button = new QPushButton(QString::fromLatin1(design.caption), &toolbar);
    button->setObjectName(QStringLiteral("ToolImage(%1)").arg(design.index));
    button->setGeometry(
        twipsToPixels(TwipRect{design.left, design.top, kButtonWidth, kButtonHeight}));
    button->setFont(makeFont(kSmallFont));
    // With NoFocus the buttons never take keyboard focus, so a click does not draw a focus frame
    // on them.
    button->setFocusPolicy(Qt::NoFocus);
    QPalette colors = button->palette();
    // category selects the caption colour: red for the nine category buttons, blue for the bottom
    // row.
    colors.setColor(QPalette::ButtonText, design.category ? kRed : kBlue);
    colors.setColor(QPalette::Button, kLightGrey);
    button->setPalette(colors);
    return button;
}

} // namespace

// CustomizeWindowHint together with WindowTitleHint asks for a caption bar without the standard
// minimise, maximise and close buttons.
LauncherForm::LauncherForm(std::function<void(int index)> onButton)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmFloatIngToolBar"));
    setWindowTitle(QStringLiteral("Dunmarrow     Floating ToolBar"));
    setWindowIcon(drawingIcon(kIcon));
    QPalette colors = palette();
    colors.setColor(QPalette::Window, kLightGrey);
    setPalette(colors);
    // Without autoFillBackground the Window colour set in the palette would not be painted behind
    // the panel.
    setAutoFillBackground(true);
    setFixedSize(twipsToPixels(kWidth), twipsToPixels(kHeight));
    KeepWindowManagerHints(*this, {CaptionBar::CaptionOnly, TaskbarButton::Shown});

    QWidget* toolbar = makePanel(*this, {"Toolbar", {-12, 0, 7212, 1164}});
    for (const ButtonDesign& design : kButtons) {
        QPushButton* button = makeButton(*toolbar, design);
        // The callback and the index are copied into each lambda, so every button still calls with
        // its own index after the constructor has returned.
        connect(button, &QPushButton::clicked, this,
                [onButton, index = design.index] { onButton(index); });
    }
}

} // namespace vc
