#pragma once
// Shows a window as every command that shows one does: not minimised, whatever made it
// so, in front and active.

class QWidget;

namespace vc {

void ShowNormalAndActive(QWidget& form);

} // namespace vc
