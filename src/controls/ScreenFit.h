// Windows that fit the screen they open on, as far as it has room.
#pragma once

#include <QDialog>
#include <QVBoxLayout>

namespace tl58 {

// The room for the inside of a window, leaving its frame and title bar on the screen.
[[nodiscard]] QSize ScreenRoom(const QWidget& window);

// Lays out a dialog as its contents above the widgets that end it, which are added to the layout returned (a hint,
// the buttons). Where the screen is too small for the contents, they scroll, and the rest stays in view.
QVBoxLayout* LayOutToFitScreen(QDialog& dialog, QWidget* contents);

} // namespace tl58
