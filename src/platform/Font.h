// The one typeface of windows and paper.
#pragma once

#include <QFont>
#include <QStringList>

namespace tl58 {

inline QFont ProgramFont(int points = 9) {
    QFont font(QStringList{"MS Sans Serif", "Liberation Sans"}, points);
    font.setStyleStrategy(QFont::PreferNoShaping); // short Latin texts need none, and it costs time and memory
    return font;
}

inline QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

} // namespace tl58
