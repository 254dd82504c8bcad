// The one typeface of windows and paper.
#pragma once

#include <QFont>
#include <QStringList>

namespace tl58 {

inline QFont ProgramFont(int points = 9) {
    return QFont(QStringList{"MS Sans Serif", "Liberation Sans"}, points);
}

inline QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

} // namespace tl58
