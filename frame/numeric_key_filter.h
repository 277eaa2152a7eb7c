#pragma once
// The key filter of the input box: the code a typed key leaves, or 0 when the box is
// to insert nothing.

namespace vc {

using KeyCode = int;

// Control codes and digits pass; "." passes anywhere; "-" passes only with the
// selection starting at the first character; every other code becomes 0.
KeyCode NumericKeyFilter(KeyCode keyCode, int selectionStart);

} // namespace vc
