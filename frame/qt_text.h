#pragma once
// The tables' texts are UTF-8 string views; the windows show QStrings.

#include <QString>

#include <string_view>

namespace vc {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace vc
