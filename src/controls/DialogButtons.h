// The row of buttons that ends a dialog.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>

namespace tl58 {

// The dialog owns the box, but the caller still has to put it in a layout.
inline QDialogButtonBox* DialogButtons(QDialog& dialog, QDialogButtonBox::StandardButtons which) {
    auto* buttons = new QDialogButtonBox(which, &dialog);
    // What counts is a button's role: Save ends the dialog as accepted just as Ok does, and Close
    // as rejected.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

inline QDialogButtonBox* OkCancelButtons(QDialog& dialog) {
    return DialogButtons(dialog, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

} // namespace tl58
