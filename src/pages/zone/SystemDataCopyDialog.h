// Asks which of the other zones is to get a zone's settings.
#pragma once

#include <QDialog>

#include <optional>

class QComboBox;

namespace tl58 {

class CSystemDataCopyDialog : public QDialog {
public:
    CSystemDataCopyDialog(int sourceZone, QWidget* parent);

    // None for a typed text that names no zone of the list.
    [[nodiscard]] std::optional<int> DestZone() const;

private:
    QComboBox* m_destination;
};

} // namespace tl58
