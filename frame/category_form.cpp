/*
 * Builds one category window: a fixed-size main window whose client area holds a top strip of
 * clickable panels and a main panel with the unit labels, a picture and the input and result
 * boxes, under a menu bar of family and frame menus. The constructor takes the flags, caption,
 * icon, font, palette and window-manager hints from the FrameSettings, then builds the strip, the
 * main panel and the menus in that order. FamilyMenus receives the shared results, the labels and
 * boxes, and a callback that warns on overflow. Double-clicking most panels or the picture emits
 * closeRequested.
 */
#include "category_form.h"

#include "assets/asset_paths.h"

#include "drawings.h"
#include "family_menus.h"
#include "frame_commands.h"
#include "frame_menus.h"
#include "numeric_key_filter.h"
#include "panel_3d.h"
#include "panel_design.h"
#include "picture_box.h"
#include "qt_text.h"
#include "services.h"
#include "text_box.h"
#include "topmost.h"
#include "twips.h"
#include "window_commands.h"
#include "window_manager_hints.h"

#include <QApplication>
#include <QMenuBar>

namespace vc {
namespace {

constexpr Twips kClientWidth = 5160;
constexpr Twips kClientHeight = 1704;
constexpr Twips kTopStripHeight = 492;
constexpr DesignFont kTopStripFont{kArial, 10.2, FontWeight::Regular};
constexpr DesignFont kBoxFont{kArial, 10.8, FontWeight::Bold};

const QString kOverflowTitle = QStringLiteral("Overflow");
const QString kOverflowText =
    QStringLiteral("The result is too large to show. Nothing was stored.");

// Every category window is an ordinary window to the window manager; the hints say whether
// it has a caption bar and a taskbar button.
Qt::WindowFlags windowFlagsFor(const FrameSettings& settings) {
    // CustomizeWindowHint turns off Qt's default title-bar buttons, so a bordered window gets a
    // caption without them, and BorderStyle::None gets no frame at all.
    return Qt::Window | Qt::CustomizeWindowHint |
           (settings.borderStyle == BorderStyle::None ? Qt::FramelessWindowHint
                                                      : Qt::WindowTitleHint);
}

WindowManagerHints windowManagerHintsFor(const FrameSettings& settings) {
    return {settings.borderStyle == BorderStyle::None ? CaptionBar::Platform
                                                      : CaptionBar::CaptionOnly,
            settings.inTaskbar ? TaskbarButton::Shown : TaskbarButton::Skipped};
}

// The nine menu bars share their font and style and hold one row of menu titles without
// icons, so they are all as high as the first; measuring a bar lays out every title on it.
int menuBarHeight(const QMenuBar& bar) {
    // The static is filled on the first call, from the first window built, and every later bar
    // gets that value without being measured; a bar with another font or a second row of titles
    // would need its own measure.
    static const int height = bar.sizeHint().height();
    return height;
}

// Creates a box owned by container through Qt parenting and places it in twips converted to
// pixels, with the bold box font; the caller keeps only the raw pointer.
TextBox* makeBox(QWidget& container, const char* name, const TwipRect& place) {
    auto* box = new TextBox(&container);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(twipsToPixels(place));
    box->setFont(makeFont(kBoxFont));
    return box;
}

} // namespace

CategoryForm::CategoryForm(const FrameSettings& settings, const WindowTables& tables,
                           std::vector<ResultValue>& results, WindowCommands& commands,
                           Services& services)
    : QMainWindow(nullptr, windowFlagsFor(settings)), services_(services) {
    setObjectName(toQString(settings.windowName));
    setWindowTitle(windowCaption(settings));
    setWindowIcon(drawingIcon(windowIconPath(toQString(settings.windowName))));
    if (settings.windowFont)
        setFont(makeFont(*settings.windowFont));
    // Only the Window role changes, so the boxes and other colour roles keep theirs.
    if (settings.greyBack) {
        QPalette colors = palette();
        colors.setColor(QPalette::Window, kLightGrey);
        setPalette(colors);
    }
    setContextMenuPolicy(Qt::NoContextMenu);
    KeepWindowManagerHints(*this, windowManagerHintsFor(settings));

    auto* client = new QWidget(this);
    client->setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    setCentralWidget(client);
    // Order matters: buildMenus hands label2_, label3_, text1_ and text2_ to FamilyMenus, so the
    // main panel must exist first. The Erase click in the top strip reads the boxes only when it
    // fires, so the strip may be built before them.
    buildTopStrip(settings, *client, commands);
    buildMainPanel(settings, *client);
    buildMenus(settings, tables, results, commands);
    // The height adds one menu bar row to the client's height, so the window can neither grow nor
    // shrink.
    setFixedSize(client->width(), menuBarHeight(*menuBar()) + client->height());
}

// Defined here, where family_menus.h is included, so FamilyMenus is a complete type when
// familyMenus_ deletes it.
CategoryForm::~CategoryForm() = default;

void CategoryForm::buildTopStrip(const FrameSettings& settings, QWidget& client,
                                 WindowCommands& commands) {
    Panel3D* toolBar = makePanel(client, {"ToolBar",
                                          {0, 0, kClientWidth, kTopStripHeight},
                                          toolBarCaption(settings),
                                          Qt::AlignRight | Qt::AlignBottom,
                                          kRed,
                                          kTopStripFont});
    const Qt::Alignment leftCentred = Qt::AlignLeft | Qt::AlignVCenter;
    Panel3D* erase = makePanel(*toolBar, {"ToolImage(2)",
                                          {60, 228, settings.eraseWidth, settings.eraseHeight},
                                          QStringLiteral("Erase"),
                                          leftCentred,
                                          kBlue});
    Panel3D* exit = makePanel(*toolBar, {"ToolImage(3)",
                                         {600, 228, settings.exitWidth, 240},
                                         QStringLiteral("Exit Program"),
                                         leftCentred,
                                         kBlue});
    Panel3D* hint = makePanel(*toolBar, {"SSPanel1",
                                         {1800, 228, settings.hintWidth, 240},
                                         QStringLiteral("Double-Click to Close Window"),
                                         Qt::AlignCenter,
                                         systemColor(settings.hintColor)});
    connect(erase, &Panel3D::clicked, this, [this] { EraseFields(*text1_, *text2_); });
    // commands is captured by reference, so it must outlive this window.
    connect(exit, &Panel3D::clicked, this, [&commands] { commands.ExitProgram(); });
    // Only the strip itself and the hint close on double-click; Erase and Exit Program answer
    // single clicks.
    closeOnDoubleClick(toolBar);
    closeOnDoubleClick(hint);
}

void CategoryForm::buildMainPanel(const FrameSettings& settings, QWidget& client) {
    Panel3D* main =
        makePanel(client, {"PZPanel1", {0, kTopStripHeight, settings.mainPanelWidth, 1212}});
    label2_ = makePanel(*main, {"Label2",
                                {84, 60, 2556, 1080},
                                QStringLiteral("Source Units"),
                                Qt::AlignHCenter | Qt::AlignTop,
                                kRed});
    // label3_ is a child of label2_, so it moves with it and sits 792 twips below its top.
    label3_ = makePanel(
        *label2_,
        {"Label3", {60, 792, 2424, 240}, QStringLiteral("Target Units"), Qt::AlignCenter, kRed});
    // The picture is also a child of label2_, stretched into the space between the Source Units
    // caption and label3_.
    auto* picture = new PictureBox(windowPicturePath(toQString(settings.windowName)),
                                   PictureFit::Stretch, label2_);
    picture->setObjectName(QStringLiteral("PZLabel1"));
    picture->setGeometry(twipsToPixels(TwipRect{1032, 276, 564, 516}));
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    picture->setLineWidth(1);
    QPalette border = picture->palette();
    border.setColor(QPalette::WindowText, Qt::black);
    picture->setPalette(border);
    connect(picture, &PictureBox::doubleClicked, this, &CategoryForm::closeRequested);

    Panel3D* inputPanel = makePanel(*main, {"PZPanel3", {2688, 60, 2388, 492}});
    Panel3D* resultPanel = makePanel(*main, {"Label1", {2688, 636, 2388, 492}});
    text1_ = makeBox(*inputPanel, "Text1", {60, settings.inputTop, 2256, 372});
    text2_ = makeBox(*resultPanel, "Text2", {60, 60, 2256, 372});
    text1_->setKeyFilter(NumericKeyFilter);
    setTabOrder(text1_, text2_);
    text1_->setFocus();
    // A press of any mouse button on the panels or the picture does nothing: their
    // mouseDown is left unconnected, and no window has a context menu.
    for (Panel3D* panel : {main, label2_, label3_, inputPanel, resultPanel})
        closeOnDoubleClick(panel);
}

void CategoryForm::buildMenus(const FrameSettings& settings, const WindowTables& tables,
                              std::vector<ResultValue>& results, WindowCommands& commands) {
    QMenuBar* bar = menuBar();
    // Keeps the bar inside the window on every platform, so its height is part of the fixed size
    // set in the constructor.
    bar->setNativeMenuBar(false);
    // The window's own font and back colour are not the menus'.
    bar->setFont(makeFont(kMenuFont));
    UsePlatformColours(*bar);
    familyMenus_ = std::make_unique<FamilyMenus>(
        *bar, tables, results, ConversionControls{label2_, label3_, text1_, text2_}, [this] {
            services_.showMessage(this, MessageIcon::Warning, kOverflowTitle, kOverflowText);
        });
    // Each lambda calls focusedBox() when its action fires, so Cut, Copy and Paste act on
    // whichever box held the focus last.
    addFrameMenus(*bar, settings, commands,
                  {[this] { CutToClipboard(focusedBox()); },
                   [this] { CopyToClipboard(focusedBox()); },
                   [this] { PasteFromClipboard(focusedBox()); },
                   [this] { ApplyChosenFont(services_, this, *text1_, *text2_); },
                   [this](bool ticked) { SetTopmost(*this, ticked); }});
}

// The boxes are the only controls that take the focus.
TextBox& CategoryForm::focusedBox() const {
    // Anything but text2_, including no focus at all, falls back to text1_.
    return focusWidget() == text2_ ? *text2_ : *text1_;
}

void CategoryForm::closeOnDoubleClick(Panel3D* panel) {
    connect(panel, &Panel3D::doubleClicked, this, &CategoryForm::closeRequested);
}

} // namespace vc
