// How large a window may be on the screen it opens on.
#pragma once

#include <QScreen>
#include <QWidget>

namespace tl58 {

// The room for the inside of a window, leaving its frame and title bar on the screen.
inline QSize ScreenRoom(const QWidget& window) {
    return window.screen()->availableSize() - QSize(16, 48);
}

} // namespace tl58
