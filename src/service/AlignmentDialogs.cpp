#include "service/AlignmentDialogs.h"

#include "controls/FilterEdit.h"
#include "controls/flat/FlatProgressBar.h"
#include "controls/flat/FlatSlider.h"
#include "controls/flat/FlatSpinButton.h"
#include "model/Variant.h"
#include "platform/Help.h"
#include "platform/Text.h"
#include "service/ServiceButton.h"
#include "workspace/Workspace.h"

#include <QLabel>

namespace tl58 {
namespace {

constexpr char kInstructions[] = "Alignment changes the radio's factory calibration.\n"
                                 "1. Connect the radio, switch it on and press Start.\n"
                                 "2. Note its values, then change them on the panel.\n"
                                 "3. Write them, and measure the result on the bench.";

// Starts as soon as it is shown: the user has confirmed already.
class AlignWriteDialog : public TransferDialog {
public:
    AlignWriteDialog(Workspace& workspace, Cable cable, const AlignedRadio& radio, ConstBytes values, QWidget* parent)
        : TransferDialog(workspace, cable, "Alignment", parent), m_radio(radio), m_values(values) {
        SetHelpTopic(*this, "alignment");
        Start();
    }

protected:
    Outcome Transfer(RadioLink& link) override { return WriteAlignment(link, Settings(), m_radio, m_values); }
    void OnDone() override { ShowStatus("Download is completed", {}); }

private:
    const AlignedRadio& m_radio;
    ConstBytes m_values;
};

} // namespace

void RunAlignment(Workspace& workspace, Cable cable, QWidget* parent) {
    AlignedRadio radio{.IsPortable = workspace.Data().IsPortable};
    if (CAlignEntryDialog(workspace, cable, radio, parent).exec() == QDialog::Accepted)
        CAlignmentPanel(workspace, cable, radio, parent).exec();
}

CAlignEntryDialog::CAlignEntryDialog(Workspace& workspace, Cable cable, AlignedRadio& radio, QWidget* parent)
    : TransferDialog(workspace, cable, "Alignment", parent), m_radio(radio) {
    SetHelpTopic(*this, "alignment");
    Options().addWidget(new QLabel(kInstructions));
}

Outcome CAlignEntryDialog::Transfer(RadioLink& link) {
    return ReadAlignment(link, Settings(), m_radio);
}

void CAlignEntryDialog::OnDone() {
    accept();
}

CAlignmentPanel::CAlignmentPanel(Workspace& workspace, Cable cable, const AlignedRadio& radio, QWidget* parent)
    : QDialog(parent), m_workspace(workspace), m_cable(cable), m_radio(radio), m_values(radio.Values()),
      m_slider(new CFlatSlider(Qt::Vertical)), m_oldBar(new CFlatProgressBar), m_newBar(new CFlatProgressBar),
      m_oldText(new QLabel), m_newText(new QLabel) {
    const Variant* variant = FindVariant(radio.Eeprom[kHardwareCodeAddress]);
    setWindowTitle(variant != nullptr ? "Alignment - " + ToQt(variant->Name) : "Alignment");
    SetHelpTopic(*this, "alignment");
    EnableContextHelp(workspace.Desk(), *this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(BuildChooser());
    layout->addLayout(BuildGauges());
    layout->addLayout(buttons);
    AddServiceButton(*buttons, "Write to Radio", [this] { OnWrite(); });
    AddServiceButton(*buttons, "Cancel", [this] { reject(); });
    Select(0);
}

QLayout* CAlignmentPanel::BuildChooser() {
    auto* number = new CFilterEdit;
    number->SetMode(CFilterEdit::Mode::Digits, 2);
    number->setText("1");
    auto* spin = new CFlatSpinButton;
    spin->SetRange(1, static_cast<int>(m_values.size()));
    spin->SetBuddy(number, CFlatSpinButton::Side::Right);
    connect(spin, &CFlatSpinButton::valueChanged, this, [this](int value) { Select(value - 1); });

    auto* chooser = new QHBoxLayout;
    chooser->setSpacing(0);
    chooser->addWidget(new QLabel(QString("Value No. (1-%1)  ").arg(m_values.size())));
    chooser->addWidget(number);
    chooser->addWidget(spin);
    chooser->addStretch(1);
    return chooser;
}

QLayout* CAlignmentPanel::BuildGauges() {
    auto* gauges = new QGridLayout;
    int column = 0;
    for (const auto& [bar, text] : {std::pair{m_oldBar, m_oldText}, std::pair{m_newBar, m_newText}}) {
        auto* frame = new QFrame;
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        (new QVBoxLayout(frame))->setContentsMargins({});
        frame->layout()->addWidget(bar);
        bar->setOrientation(Qt::Vertical);
        text->setAlignment(Qt::AlignCenter);
        text->setMinimumWidth(7 * fontMetrics().height());
        gauges->addWidget(frame, 0, column, Qt::AlignHCenter);
        gauges->addWidget(text, 1, column++);
    }

    m_slider->setTickPosition(QSlider::TicksBothSides);
    m_slider->setTickInterval(16);
    m_slider->setMinimumHeight(18 * fontMetrics().height());
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_values[m_index] = static_cast<Byte>(value);
        ShowValue();
    });
    gauges->addWidget(m_slider, 0, column, Qt::AlignHCenter);
    return gauges;
}

// A value above its limit stays as it is until the slider is moved.
void CAlignmentPanel::Select(int index) {
    m_index = index;
    const int limit = std::min<int>(m_workspace.Config(m_radio.IsPortable).AlignLimitA[index], 255);
    const QSignalBlocker quiet(m_slider);
    m_slider->setRange(0, limit);
    m_slider->setValue(m_values[index]);
    ShowValue();
}

void CAlignmentPanel::ShowValue() {
    const auto show = [this](QProgressBar& bar, QLabel& text, const QString& caption, int value) {
        bar.setRange(0, std::max(m_slider->maximum(), 1));
        bar.setValue(std::min(value, bar.maximum()));
        text.setText(caption.arg(value));
    };
    show(*m_oldBar, *m_oldText, "Radio: %1", m_radio.Values()[m_index]);
    show(*m_newBar, *m_newText, "New: %1", m_values[m_index]);
}

void CAlignmentPanel::OnWrite() {
    const std::vector<Byte> before = m_radio.Values();
    QString changes;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (m_values[i] != before[i])
            changes += QString("\nValue No. %1: from %2 to %3").arg(i + 1).arg(before[i]).arg(m_values[i]);
    if (changes.isEmpty())
        return m_workspace.Desk().ShowMessage("No value has been changed.");
    if (!m_workspace.Desk().Confirm("Write these alignment values to the radio?\n" + changes))
        return;
    AlignWriteDialog dialog(m_workspace, m_cable, m_radio, m_values, this);
    dialog.exec();
    if (dialog.TransferDone())
        accept();
}

} // namespace tl58
