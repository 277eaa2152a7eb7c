#pragma once
// A window shown again while the window manager is still withdrawing it (it has not yet dealt
// with the hide that unmapped it) may lose its map: the X conventions ask a program to wait
// until the window manager has let the window go before mapping it again, and icewm drops a
// map that comes sooner. No command waits: once the window manager has let such a window
// go, the window is mapped again, raised and activated, as its show asked.

class QWidget;

namespace vc {

// Watches the form's shows for its whole life.
void KeepShowsThroughWithdrawal(QWidget& form);

} // namespace vc
