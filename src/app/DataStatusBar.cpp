/*
 * Shows the file name, model and serial number of the workspace's data and takes edits of the
 * serial number. Data flows out through FillControls, which the owner must call after a change,
 * and back through OnSerialNumberEdited, which stores a typed number only if it can be completed
 * and otherwise takes the typing back.
 */
#include "app/DataStatusBar.h"

#include "controls/CodeEdits.h"
#include "platform/Help.h"
#include "platform/Text.h"
#include "workspace/Workspace.h"

#include <QFileInfo>
#include <QLabel>

namespace tl58 {

DataStatusBar::DataStatusBar(Workspace& workspace)
    : m_workspace(workspace), m_file(new QLabel), m_model(new QLabel), m_serialNumber(new CTagEdit(workspace.Desk())) {
    m_file->setObjectName("file");
    m_file->setTextFormat(Qt::PlainText);
    m_file->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); // a long name must not widen the window
    m_file->setIndent(4);
    m_model->setObjectName("model");
    m_model->setContentsMargins(12, 0, 12, 0);
    m_serialNumber->setObjectName("serialNumber");
    m_serialNumber->SetFormat(kSerialNumberLength);
    m_serialNumber->setMinimumWidth(fontMetrics().horizontalAdvance("_4E0N000000__"));
    // Decided once, so both modes must be set in the workspace before the window is built.
    m_serialNumber->setEnabled(workspace.ManufacturerMode || workspace.ServiceMode);
    SetHelpTopic(*m_serialNumber, "serial-number");
    connect(m_serialNumber, &CTagEdit::TagChanged, this, &DataStatusBar::OnSerialNumberEdited);

    // The stretch of 1 gives the file name all the room that the other fields leave.
    addPermanentWidget(m_file, 1);
    addPermanentWidget(m_model);
    addPermanentWidget(new QLabel("Serial No."));
    addPermanentWidget(m_serialNumber);
}

void DataStatusBar::FillControls() {
    const RadioData& radio = m_workspace.Data();
    const QString& path = m_workspace.CurrentFileName();
    m_file->setText(path.isEmpty() ? QString() : "File:" + QFileInfo(path).fileName());
    m_model->setText(ToQt(kVariants[radio.ModelIndex()].Name));
    m_serialNumber->setText(ToQt(radio.IdentitySection.SerialNumber));
}

void DataStatusBar::OnSerialNumberEdited() {
    const std::string typed = FromQt(m_serialNumber->text());
    std::string& stored = m_workspace.Edit().IdentitySection.SerialNumber;
    if (std::string serial = CompleteSerialNumber(typed); !serial.empty()) {
        stored = std::move(serial);
        // A number set by hand replaces the production serial, which must not linger beside it.
        m_workspace.ProductionSerial.clear();
    } else {
        // The stored number supplies the text again, one character shorter than what was typed:
        // with "AB12" stored, a refused "AB1x" becomes "AB1". If an empty text is refused, the
        // count wraps around and the whole stored number returns.
        m_serialNumber->setText(ToQt(stored.substr(0, typed.size() - 1)));
    }
}

} // namespace tl58
