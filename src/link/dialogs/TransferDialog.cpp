#include "link/dialogs/TransferDialog.h"

#include "controls/Buttons.h"
#include "controls/FilterEdit.h"
#include "link/dialogs/PasswordDialog.h"
#include "platform/Font.h"
#include "platform/Help.h"
#include "platform/Text.h"
#include "workspace/Workspace.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>

namespace tl58 {
namespace {

QLabel* AddLine(QBoxLayout& layout, const char* name) {
    auto* line = new QLabel;
    line->setObjectName(name);
    line->setAlignment(Qt::AlignCenter);
    layout.addWidget(line);
    return line;
}

} // namespace

TransferDialog::TransferDialog(Workspace& workspace, Cable cable, const QString& title, QWidget* parent)
    : QDialog(parent), m_workspace(workspace), m_cable(cable), m_progress(new QProgressBar), m_options(new QWidget),
      m_extras(new QHBoxLayout), m_buttons(new QHBoxLayout) {
    setWindowTitle("TL58");
    setFont(ProgramFont(12));
    setFocusPolicy(Qt::ClickFocus);
    EnableContextHelp(workspace.Desk(), *this);

    auto* layout = new QVBoxLayout(this);
    QLabel* heading = AddLine(*layout, "title");
    heading->setText(title);
    heading->setFont(Bold(font()));
    (new QHBoxLayout(m_options))->setContentsMargins({});
    layout->addWidget(m_options);
    m_line1 = AddLine(*layout, "status1");
    m_line2 = AddLine(*layout, "status2");
    layout->addLayout(m_extras);
    m_counter = AddLine(*layout, "counter");
    m_progress->setValue(0);
    m_progress->setMinimumWidth(22 * fontMetrics().height());
    layout->addWidget(m_progress);
    layout->addStretch();
    layout->addLayout(m_buttons);

    m_start = AddButton("Start");
    m_cancel = AddButton("Cancel");
    m_ok = AddButton("OK");
    connect(m_start, &QPushButton::clicked, this, &TransferDialog::Start);
    connect(m_cancel, &QPushButton::clicked, this, &TransferDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        Beep();
        done(m_transferDone ? Accepted : Rejected);
    });
    SetState(State::Idle);
}

TransferDialog::~TransferDialog() {
    ByteLink(m_cable, m_workspace.MobileConfig.ComPort, *this).ReleasePort();
}

TransferSettings TransferDialog::Settings() const {
    return {.MobileLayout = m_workspace.MobileConfig.Layout,
            .PortableLayout = m_workspace.PortableConfig.Layout,
            .ManufacturerMode = m_workspace.ManufacturerMode,
            .ServiceMode = m_workspace.ServiceMode};
}

QBoxLayout& TransferDialog::Options() const {
    return *static_cast<QBoxLayout*>(m_options->layout());
}

QPushButton* TransferDialog::AddButton(const QString& text) {
    // Enter presses none of them, so that an Enter meant for something else never starts a transfer.
    auto* button = new CNotifyButton(text);
    m_buttons->addWidget(button);
    button->hide();
    return button;
}

void TransferDialog::SetState(State state) {
    m_state = state;
    setFocus();
    for (QWidget* control : std::initializer_list<QWidget*>{m_options, m_start, m_cancel})
        control->setVisible(state == State::Idle);
    m_ok->setVisible(state == State::Ended);
    if (state != State::Running)
        (state == State::Idle ? m_start : m_ok)->setFocus();
}

void TransferDialog::Start() {
    Beep();
    if (!Prepare())
        return;
    m_escaped = false;
    SetState(State::Running);
    QTimer::singleShot(100ms, this, &TransferDialog::Run);
}

void TransferDialog::Run() {
    RadioLink link(m_cable, m_workspace.MobileConfig.ComPort, *this);
    const Outcome outcome = Transfer(link);
    SetState(State::Ended);
    if (outcome == Outcome::Done) {
        m_transferDone = true;
        OnDone();
    } else if (outcome != Outcome::Failed) { // a failure stays on the status lines until it has been read
        reject();
    }
}

void TransferDialog::Reset() {
    m_cable.Port.Close();
    ShowStatus({}, {});
    ShowProgress({"", 0, 0, 1});
    SetState(State::Idle);
}

void TransferDialog::reject() {
    if (m_state == State::Running)
        m_escaped = true;
    else
        QDialog::reject();
}

// Neither Enter nor Esc closes the dialog; Esc stops a transfer.
void TransferDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && m_state == State::Running)
        m_escaped = true;
}

void TransferDialog::ShowStatus(const std::string& line1, const std::string& line2) {
    m_line1->setText(ToQt(line1));
    m_line2->setText(ToQt(line2));
}

void TransferDialog::ShowProgress(const Progress& progress) {
    m_counter->setText(ToQt(progress.Counter));
    m_progress->setRange(progress.First, progress.Last);
    m_progress->setValue(progress.Block);
}

void TransferDialog::ShowMessage(const std::string& text, const std::string& caption) {
    m_workspace.Desk().ShowMessage(QString::fromStdString(text), ToQt(caption));
}

void TransferDialog::Beep() {
    m_workspace.Desk().Beep();
}

bool TransferDialog::PollEscape() {
    QCoreApplication::processEvents();
    return m_escaped;
}

std::optional<std::string> TransferDialog::AskRadioPassword() {
    const auto typed = CRadioPasswordDialog(m_workspace.Desk(), this).Ask();
    return typed ? std::optional(FromQt(*typed)) : std::nullopt;
}

std::optional<std::string> TransferDialog::AskSerialNumber(const std::string& proposedDigits) {
    CFilterEdit digits;
    digits.SetMode(CFilterEdit::Mode::Digits, 4);
    CNotifyButton proceed("Continue");
    bool confirmed = false;
    const auto confirm = [&] {
        Beep();
        confirmed = true;
    };
    connect(&proceed, &QPushButton::clicked, confirm);
    connect(&proceed, &CNotifyButton::ButtonEnter, confirm);
    connect(&digits, &QLineEdit::returnPressed, confirm);

    digits.setText(ToQt(proposedDigits));
    m_extras->addWidget(&digits, 0, Qt::AlignCenter);
    m_buttons->addWidget(&proceed);
    m_line2->setText("Serial No.(MAX 4 fig)");
    proceed.setFocus();
    while (!confirmed && !m_escaped)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_line2->clear();
    setFocus();
    return confirmed ? std::optional(FromQt(digits.text())) : std::nullopt;
}

} // namespace tl58
