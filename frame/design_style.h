#pragma once
// The application's style: the platform's own, but for the chevron a menu bar keeps for
// menus that do not fit, which is our own drawing. The platform style reads its chevron
// from image files, and the first image read loads every image-format plugin, which costs
// the first window with a menu bar several milliseconds for a button our windows, whose
// menus all fit, never show.

namespace vc {

// Makes the wrapped platform style the application's style; harmless when repeated.
void applyDesignStyle();

} // namespace vc
