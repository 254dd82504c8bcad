#include "platform/QtDesktop.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace tl58 {
namespace {

int RunBox(QMessageBox::Icon icon, const QString& caption, const QString& text, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton preferred) {
    QMessageBox box(icon, caption.isEmpty() ? "TL58" : caption, text, buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // messages quote file names
    box.setDefaultButton(preferred);
    return box.exec();
}

std::optional<QString> RunFileDialog(const FileQuery& query, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow(), query.Title, query.Directory);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(query.Filters);
    dialog.setDefaultSuffix(query.DefaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles().value(0);
}

} // namespace

void QtDesktop::Beep() {
    QApplication::beep();
}

void QtDesktop::ShowMessage(const QString& text, const QString& caption) {
    RunBox(QMessageBox::Warning, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

Answer QtDesktop::Ask(const QString& question) {
    const auto buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    switch (RunBox(QMessageBox::Question, {}, question, buttons, QMessageBox::Yes)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

bool QtDesktop::Confirm(const QString& question) {
    const auto buttons = QMessageBox::Yes | QMessageBox::No;
    return RunBox(QMessageBox::Warning, {}, question, buttons, QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtDesktop::ChooseFileToOpen(const FileQuery& query) {
    return RunFileDialog(query, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDesktop::ChooseFileToSave(const FileQuery& query) {
    return RunFileDialog(query, QFileDialog::AcceptSave);
}

bool QtDesktop::ChoosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOption(QPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tl58
