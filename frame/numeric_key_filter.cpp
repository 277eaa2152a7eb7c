/*
 * Decides which typed codes reach the input box: control codes and digits always, a point and a
 * minus depending on where the selection starts.
 */
#include "numeric_key_filter.h"

namespace vc {
namespace {

constexpr KeyCode kBlank = 32;
constexpr KeyCode kZero = 48;
constexpr KeyCode kNine = 57;
constexpr KeyCode kPoint = 46;
constexpr KeyCode kMinus = 45;

} // namespace

KeyCode NumericKeyFilter(KeyCode keyCode, int selectionStart) {
    // Codes below the blank are control keys, such as Backspace and Enter.
    if (keyCode < kBlank)
        return keyCode;
    if (keyCode >= kZero && keyCode <= kNine)
        return keyCode;
    if (keyCode == kPoint && selectionStart >= 0)
        return keyCode;
    if (keyCode == kMinus && selectionStart == 0)
        return keyCode;
    return 0;
}

} // namespace vc
