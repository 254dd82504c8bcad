// Between Qt's strings and the radio's, in which every byte is one character.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tl58 {

inline QString ToQt(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace tl58
