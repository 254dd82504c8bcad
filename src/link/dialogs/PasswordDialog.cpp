#include "link/dialogs/PasswordDialog.h"

#include "controls/CodeEdits.h"
#include "controls/DialogButtons.h"

#include <QBoxLayout>
#include <QLabel>

namespace tl58 {
namespace {

CTagEdit* NewPasswordEdit(Desktop& desktop) {
    auto* edit = new CTagEdit(desktop);
    edit->SetFormat(8);
    return edit;
}

} // namespace

PasswordDialog::PasswordDialog(const QString& title, const QString& prompt, QLineEdit* edit, QWidget* parent)
    : QDialog(parent), m_edit(edit) {
    setWindowTitle(title);
    edit->setEchoMode(QLineEdit::Password);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(prompt));
    layout->addWidget(edit);
    layout->addWidget(OkCancelButtons(*this));
    edit->setFocus();
}

std::optional<QString> PasswordDialog::Ask() {
    if (exec() != Accepted)
        return std::nullopt;
    return m_edit->text();
}

CPasswordDialog::CPasswordDialog() : PasswordDialog("PASSWORD", "Enter password", new QLineEdit, nullptr) {}

CRadioPasswordDialog::CRadioPasswordDialog(Desktop& desktop, QWidget* parent)
    : PasswordDialog("Password", "Detected Password protection!!\nPlease enter your Password.",
                     NewPasswordEdit(desktop), parent) {}

} // namespace tl58
