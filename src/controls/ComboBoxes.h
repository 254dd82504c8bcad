// Combo boxes with keyboard rules of their own.
#pragma once

#include <QComboBox>

namespace tl58 {

// Enter opens and closes the list.
class CEnterComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// For a choice too costly to make by accident: the wheel never changes it, and letter keys can be turned off.
class CNoLetterComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit CNoLetterComboBox(QWidget* parent = nullptr);

    void SetLetterKeys(bool allowed) { m_allowLetters = allowed; }
    void SetEditReadOnly(bool readOnly);

    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_allowLetters = true;
};

} // namespace tl58
