#include "controls/ComboBoxes.h"

#include "controls/Keys.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace tl58 {

void CEnterComboBox::keyPressEvent(QKeyEvent* event) {
    // Once open, the list takes the keys and closes on Enter by itself.
    if (IsEnter(*event))
        showPopup();
    else
        QComboBox::keyPressEvent(event);
}

CNoLetterComboBox::CNoLetterComboBox(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
    installEventFilter(this);
}

// Not before: asking for the view makes it, which is most of what a combo box costs.
void CNoLetterComboBox::showPopup() {
    view()->installEventFilter(this);
    QComboBox::showPopup();
}

void CNoLetterComboBox::SetEditReadOnly(bool readOnly) {
    if (lineEdit())
        lineEdit()->setReadOnly(readOnly);
}

bool CNoLetterComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || m_allowLetters)
        return QComboBox::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}

void CNoLetterComboBox::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

} // namespace tl58
