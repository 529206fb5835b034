#pragma once

#include <QString>
#include <string_view>

namespace stavemere {

// The lore keeps its texts as UTF-16 views; the windows show them as QStrings.
inline QString ToQString(std::u16string_view text) {
    return QStringView(text.data(), qsizetype(text.size())).toString();
}

} // namespace stavemere
