#pragma once
// What sets the nine category windows' frames apart: captions, border, taskbar, colours,
// fonts, a few sizes and the spellings of some frame menu items.

#include "core/twips.h"
#include "design_look.h"
#include "families/category_tables.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace vc {

enum class BorderStyle { None = 0, FixedSingle = 1 };

struct FrameSettings {
    CategoryId id;
    std::string_view windowName;
    int captionBlanks; // between "Dunmarrow" and the caption text
    std::string_view captionText;
    int toolBarBlanks; // ahead of "Velquin" in the top strip
    BorderStyle borderStyle;
    bool inTaskbar;
    bool greyBack; // the window's back colour; otherwise the platform's
    std::optional<DesignFont> windowFont;
    // Twips that differ from window to window.
    Twips eraseWidth;
    Twips eraseHeight;
    Twips exitWidth;
    Twips hintWidth;
    SystemColor hintColor;
    Twips mainPanelWidth;
    Twips inputTop;
    // Frame menu items spelt or named differently in some windows.
    std::string_view showToolbarCaption;
    std::string_view exitName;
    std::string_view exitCaption;
    std::string_view aboutName;
    std::string_view alwaysName;
    std::string_view alwaysCaption;
};

const FrameSettings& frameSettings(CategoryId id);

QString windowCaption(const FrameSettings& settings);
QString toolBarCaption(const FrameSettings& settings);

// One entry of a window's "&Unit Categories" submenu.
struct UnitCategoryEntry {
    CategoryId target;
    std::string_view name;
    std::string_view caption;
};

// The other eight windows, in the submenu's order.
std::array<UnitCategoryEntry, 8> unitCategoryEntries(CategoryId holder);

} // namespace vc
