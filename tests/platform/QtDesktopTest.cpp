#include "platform/QtDesktop.h"
#include "support/DialogUser.h"

#include <QDialog>
#include <QDir>
#include <QPrinter>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tl58 {
namespace {

// Where a window stands once it has held still, and the least size that it allows.
struct Placement {
    QRect Frame;
    QSize Size;
    QSize Minimum;
    QRect Screen;
};

// Goes from the first dialog that a call opens to the one titled `measured`, pressing in each dialog on the way the
// next of `presses`; then notes where that one stands and closes every dialog.
class DialogWalk {
public:
    DialogWalk(QStringList presses, QString measured) : m_presses(std::move(presses)), m_measured(std::move(measured)) {
        m_timer.callOnTimeout([this] { Step(); });
        m_timer.start(20);
    }

    std::optional<Placement> Measured;

private:
    void Step() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->windowHandle() == nullptr || !dialog->windowHandle()->isExposed())
            return;
        if (Measured)
            return dialog->reject();
        if (!m_presses.isEmpty()) {
            if (auto* button = VisibleButton(*dialog, m_presses.front())) {
                m_presses.pop_front();
                QTimer::singleShot(0, button, &QAbstractButton::click);
            }
            return;
        }
        // A window that grows or moves is measured when it has settled.
        if (dialog->windowTitle() != m_measured ||
            dialog->frameGeometry() != std::exchange(m_last, dialog->frameGeometry()))
            m_still = 0;
        else if (++m_still == kStillSteps)
            Measured = {dialog->frameGeometry(), dialog->size(), dialog->minimumSize(),
                        dialog->screen()->availableGeometry()};
    }

    static constexpr int kStillSteps = 5;

    QTimer m_timer;
    QStringList m_presses;
    QString m_measured;
    QRect m_last;
    int m_still = 0;
};

struct DialogCase {
    const char* Name;
    std::function<void(QtDesktop&)> Open;
    QStringList Presses;
    QString Measured;
};

void PrintTo(const DialogCase& dialog, std::ostream* out) {
    *out << dialog.Name;
}

void OpenFile(QtDesktop& desk) {
    (void)desk.ChooseFileToOpen(
        {.Title = "Select file", .Directory = QDir::tempPath(), .Filters = {"TL58 Files (*.TLM)"}});
}

void SaveFile(QtDesktop& desk) {
    (void)desk.ChooseFileToSave({.Title = "Select save file", .Directory = QDir::tempPath(), .Filters = {"*.TLM"}});
}

void Print(QtDesktop& desk) {
    QPrinter printer;
    (void)desk.ChoosePrinter(printer);
}

const DialogCase kDialogs[] = {
    {"OpenFile", OpenFile, {}, "Select file"},
    {"SaveFile", SaveFile, {}, "Select save file"},
    {"PrintWithOptions", Print, {"&Options >>"}, "Print"},
    {"PrintToFile", Print, {"..."}, "Print To File ..."},
    {"PrinterProperties", Print, {"P&roperties"}, "Printer Properties"},
};

class QtDesktopDialogTest : public testing::TestWithParam<DialogCase> {};

// Run at twice the scale on a 1366 x 768 screen too, where the dialogs' usual sizes are larger than the screen. A
// dialog whose least size is larger than the screen still shows its top left corner.
TEST_P(QtDesktopDialogTest, FitsTheScreen) {
    QtDesktop desk;
    DialogWalk walk(GetParam().Presses, GetParam().Measured);
    GetParam().Open(desk);
    ASSERT_TRUE(walk.Measured) << "no dialog was shown";
    const auto& [frame, size, minimum, screen] = *walk.Measured;
    const auto trace = testing::Message()
                       << frame.width() << " x " << frame.height() << " at " << frame.x() << ", " << frame.y()
                       << " on a screen of " << screen.width() << " x " << screen.height() << ", at least "
                       << minimum.width() << " x " << minimum.height();
    EXPECT_TRUE(screen.contains(frame.topLeft())) << trace;
    const QSize least = minimum + frame.size() - size; // with the frame
    EXPECT_TRUE(frame.right() <= screen.right() || least.width() > screen.width()) << trace;
    EXPECT_TRUE(frame.bottom() <= screen.bottom() || least.height() > screen.height()) << trace;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, QtDesktopDialogTest, testing::ValuesIn(kDialogs),
                         [](const auto& dialog) { return std::string(dialog.param.Name); });

} // namespace
} // namespace tl58
