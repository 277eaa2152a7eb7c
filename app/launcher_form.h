#pragma once
// The floating launcher toolbar: twelve buttons that open the category windows, hide the
// toolbar, show the help notice and end the program.

#include <QWidget>

#include <functional>

namespace vc {

class LauncherForm : public QWidget {
    Q_OBJECT
public:
    // The click of a button hands on the button's index in the control array (2 to 13).
    explicit LauncherForm(std::function<void(int index)> onButton);
};

} // namespace vc
