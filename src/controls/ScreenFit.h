// Dialogs that fit the screen they open on, as far as it has room.
#pragma once

#include <QDialog>
#include <QVBoxLayout>

namespace tl58 {

// Lays out a dialog as its contents above the widgets that end it, which are added to the layout returned (a hint,
// the buttons). Where the screen is too small for the contents, they scroll, and the rest stays in view.
QVBoxLayout* LayOutToFitScreen(QDialog& dialog, QWidget* contents);

} // namespace tl58
