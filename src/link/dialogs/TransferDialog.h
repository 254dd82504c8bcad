// The base of every dialog that talks to a radio: status lines, a progress bar, Start, and Esc to stop.
#pragma once

#include "link/protocol/RadioLink.h"
#include "link/protocol/TransferSettings.h"

#include <QDialog>

class QBoxLayout;
class QLabel;
class QProgressBar;

namespace tl58 {

class Workspace;

class TransferDialog : public QDialog, protected TransferObserver {
    Q_OBJECT

public:
    // Releases the port.
    ~TransferDialog() override;

    // Whether a transfer has been completed.
    bool TransferDone() const { return m_transferDone; }

    // During a transfer, closing the dialog counts as Esc.
    void reject() override;

protected:
    TransferDialog(Workspace& workspace, Cable cable, const QString& title, QWidget* parent);

    // On Start; false keeps the dialog as it is.
    [[nodiscard]] virtual bool Prepare() { return true; }
    [[nodiscard]] virtual Outcome Transfer(RadioLink& link) = 0;
    // After a transfer that is done; "OK" is showing.
    virtual void OnDone() = 0;

    Workspace& Work() const { return m_workspace; }
    TransferSettings Settings() const;
    // For controls that show until Start.
    QBoxLayout& Options() const;
    // Hidden at first.
    QPushButton* AddButton(const QString& text);

    void Start();
    // Closes the port and shows Start again.
    void Reset();

    void ShowStatus(const std::string& line1, const std::string& line2) override;
    void ShowProgress(const Progress& progress) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
    void Beep() override;
    bool PollEscape() override;
    std::optional<std::string> AskRadioPassword() override;
    std::optional<std::string> AskSerialNumber(const std::string& proposedDigits) override;

    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class State { Idle, Running, Ended };
    void SetState(State state);
    void Run();

    Workspace& m_workspace;
    Cable m_cable;
    QLabel* m_line1;
    QLabel* m_line2;
    QLabel* m_counter;
    QProgressBar* m_progress;
    QWidget* m_options;
    QBoxLayout* m_extras;
    QBoxLayout* m_buttons;
    QPushButton* m_start;
    QPushButton* m_cancel;
    QPushButton* m_ok;
    State m_state = State::Idle;
    bool m_escaped = false;
    bool m_transferDone = false;
};

} // namespace tl58
