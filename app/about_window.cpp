/*
 * Builds the About form and the holder that shows it. AboutForm is a frameless top-level window of
 * fixed size, holding a picture with panels laid over it and a line edit inside the maker panel. A
 * double-click on the picture, the version, name or maker panel, or the line edit emits
 * closeRequested, and so does a single click on the exit hint. AboutWindow creates the form when
 * its holder has none, connects closeRequested to its own close, places the form twice, then shows
 * it normal and active.
 */
#include "about_window.h"

#include "assets/asset_paths.h"

#include "frame/panel_3d.h"
#include "frame/panel_design.h"
#include "frame/picture_box.h"
#include "frame/show_normal.h"
#include "frame/twips.h"

#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>

namespace vc {
namespace {

// The client size in twips, converted to pixels once for setFixedSize, so the window cannot be
// resized.
constexpr Twips kClientWidth = 6036, kClientHeight = 3300;

// Reports left-button double-clicks, as the panels do, on a control that has no signal
// for them.
class DoubleClickWatcher : public QObject {
public:
    // The watcher takes the watched widget as its QObject parent, so it is destroyed together with
    // that widget.
    DoubleClickWatcher(QWidget* watched, AboutForm* form) : QObject(watched), form_(form) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit form_->closeRequested();
        // The base filter returns false, so the double-click still reaches the line edit after
        // closeRequested is emitted.
        return QObject::eventFilter(watched, event);
    }

private:
    AboutForm* form_;
};

// Rounds to the nearest whole number, then halves by integer division, which truncates toward
// zero: 13164.4 gives 13164 and then 6582, 7 gives 3, and -5 gives -2.
float wholeHalf(float difference) {
    return static_cast<float>(static_cast<long>(std::nearbyint(difference)) / 2);
}

} // namespace

// There is no parent, so the form is its own top-level window; FramelessWindowHint removes the
// caption bar and border.
AboutForm::AboutForm() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmAboutBox"));
    setWindowTitle(QString(27, u' ') + QStringLiteral("About Velquin's Conversions "));
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    // The window's own font; every control that shows text has a font of its own.
    setFont(makeFont({kMsSansSerif, 7.8, FontWeight::Bold}));

    auto* picture = new PictureBox(aboutBackgroundPath(), PictureFit::NaturalSize, this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(twipsToPixels(TwipRect{0, 0, 6036, 3336}));

    // The background panel first, so that the name, version and maker panels lie above it.
    Panel3D* background = makePanel(*picture, {"SSPanel5", {0, -120, 5940, 3372}});
    // A child of the background panel, not of the picture, so its rectangle is measured from the
    // background panel's corner.
    Panel3D* exitHint = makePanel(*background, {"SSPanel6",
                                                {2160, 2280, 1572, 240},
                                                QStringLiteral("Double-Click to Exit"),
                                                Qt::AlignHCenter | Qt::AlignTop,
                                                systemColor(SystemColor::WindowText)});
    Panel3D* version = makePanel(*picture, {"SSPanel1",
                                            {1644, 2340, 2604, 660},
                                            QStringLiteral("Velquin's Conversions, v2.8 "),
                                            Qt::AlignCenter,
                                            kRed,
                                            {kArial, 7.8, FontWeight::Bold}});
    Panel3D* name = makePanel(*picture, {"SSPanel2",
                                         {1728, 192, 2520, 636},
                                         QStringLiteral("Velquin"),
                                         Qt::AlignCenter,
                                         kRed,
                                         {kArial, 28.2, FontWeight::Bold}});
    Panel3D* maker = makePanel(*picture, {"SSPanel3",
                                          {900, 900, 4188, 1236},
                                          QStringLiteral("Dunmarrow Software"),
                                          Qt::AlignHCenter | Qt::AlignTop,
                                          kBlue,
                                          {kArial, 16.2, FontWeight::Bold},
                                          systemColor(SystemColor::WindowBackground)});
    // A child of the maker panel, so its twip rectangle is relative to that panel. QLineEdit has
    // no double-click signal, which is why the DoubleClickWatcher is installed below.
    auto* notice = new QLineEdit(QStringLiteral("All rights reserved"), maker);
    notice->setObjectName(QStringLiteral("Text1"));
    notice->setGeometry(twipsToPixels(TwipRect{1368, 432, 1416, 288}));
    notice->setFrame(false);
    notice->setAlignment(Qt::AlignCenter);
    notice->setFont(makeFont({kArial, 7.8, FontWeight::Bold}));
    notice->setContextMenuPolicy(Qt::NoContextMenu);
    new DoubleClickWatcher(notice, this);

    // The exit hint closes on a single click; the four controls in the loop need a double-click.
    connect(exitHint, &Panel3D::clicked, this, &AboutForm::closeRequested);
    for (ClickableFrame* control :
         std::initializer_list<ClickableFrame*>{picture, version, name, maker})
        connect(control, &ClickableFrame::doubleClicked, this, &AboutForm::closeRequested);
}

// Each axis is centred by wholeHalf: for a screen 19200 twips wide and a window 6036 wide, the
// difference 13164 gives a left edge of 6582.
TwipPoint PlaceAboutWindow(TwipSize screen, TwipSize window) {
    return {wholeHalf(screen.width - window.width), wholeHalf(screen.height - window.height)};
}

// Placement happens only when the form is created, so a later show of a form that already exists
// keeps it where it is.
void AboutWindow::show() {
    AboutForm* form = form_.get();
    if (!form) {
        form = &form_.create();
        // The form is the connection's context, so the connection is removed when the form is
        // destroyed.
        QObject::connect(form, &AboutForm::closeRequested, form, [this] { close(); });
        // PlaceFormCentered runs first and PlaceAboutWindow second, in that order.
        PlaceForm(*form, PlaceFormCentered);
        PlaceForm(*form, PlaceAboutWindow);
    }
    ShowNormalAndActive(*form);
}

void AboutWindow::close() {
    form_.close();
}

} // namespace vc
