#pragma once
// The About window: the program's name, version and maker. There is one at most; it
// closes by a double-click on its panels, notice or picture, or a click on its exit hint.

#include "frame/form_holder.h"
#include "frame/window_placement.h"

#include <QWidget>

namespace vc {

class AboutForm : public QWidget {
    Q_OBJECT
public:
    AboutForm();

signals:
    void closeRequested();
};

// The second move of the About window's Load: the difference rounded to whole twips and
// halved with the remainder dropped.
TwipPoint PlaceAboutWindow(TwipSize screen, TwipSize window);

class AboutWindow {
public:
    AboutForm* form() const { return form_.get(); }
    bool exists() const { return form_.exists(); }
    void show(); // creates and centres the form first if it is not there
    void close();

private:
    FormHolder<AboutForm> form_;
};

} // namespace vc
