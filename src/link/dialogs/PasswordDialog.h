// The two dialogs that ask for a password.
#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;

namespace tl58 {

class Desktop;

class PasswordDialog : public QDialog {
public:
    // Shows the dialog; gives nothing unless it ends with OK.
    [[nodiscard]] std::optional<QString> Ask();

protected:
    PasswordDialog(const QString& title, const QString& prompt, QLineEdit* edit, QWidget* parent);

private:
    QLineEdit* m_edit;
};

// For the access code of a privilege switch.
class CPasswordDialog : public PasswordDialog {
public:
    CPasswordDialog();
};

// For a radio's own programming password.
class CRadioPasswordDialog : public PasswordDialog {
public:
    CRadioPasswordDialog(Desktop& desktop, QWidget* parent);
};

} // namespace tl58
