#pragma once
// Puts a window into the band of windows that stay above all others, or takes it out,
// leaving its place, size and visibility as they are.

class QWidget;

namespace vc {

void SetTopmost(QWidget& window, bool topmost);

} // namespace vc
