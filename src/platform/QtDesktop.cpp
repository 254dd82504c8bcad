#include "platform/QtDesktop.h"

#include "platform/ScreenRoom.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace tl58 {
namespace {

// While it lives, every dialog that opens, the toolkit's own too (the print dialog's file dialog and printer
// properties), is made no larger than its screen's room where its least size allows, and is moved back onto the screen
// when it grows off it. Where a dialog opens, the toolkit decides, within the screen as far as the dialog fits.
class DialogsOnScreen : public QObject {
public:
    DialogsOnScreen() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        auto* dialog = type == QEvent::Show || type == QEvent::Resize ? qobject_cast<QDialog*>(watched) : nullptr;
        // What comes from the window system, such as the user resizing or restoring a window, is left alone.
        if (dialog == nullptr || !dialog->isWindow() || event->spontaneous())
            return false;
        if (type == QEvent::Show)
            dialog->resize(dialog->size().boundedTo(ScreenRoom(*dialog)));
        else if (dialog->testAttribute(Qt::WA_Mapped))
            MoveOntoScreen(*dialog);
        return false;
    }

private:
    // Keeps the top left corner on the screen, where the window is larger than it.
    static void MoveOntoScreen(QWidget& window) {
        const QRect screen = window.screen()->availableGeometry();
        const QRect frame = window.frameGeometry();
        const QPoint at(std::max(screen.left(), std::min(frame.left(), screen.x() + screen.width() - frame.width())),
                        std::max(screen.top(), std::min(frame.top(), screen.y() + screen.height() - frame.height())));
        if (at != frame.topLeft())
            window.move(at);
    }
};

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
    const DialogsOnScreen held;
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
    const DialogsOnScreen held;
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tl58
