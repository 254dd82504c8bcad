// Works the modal dialogs that a command opens, while the test waits for that command to return.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace tl58 {

inline QAbstractButton* VisibleButton(const QWidget& window, const QString& text) {
    for (auto* button : window.findChildren<QAbstractButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

// Presses the keys, in turn, on each control of the window that the keyboard can reach, and then waits longer than a
// transfer waits after Start.
inline void PressOnEveryControl(QWidget& window, std::initializer_list<Qt::Key> keys) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || !control->isEnabled() || (control->focusPolicy() & Qt::TabFocus) == 0)
            continue;
        control->setFocus(Qt::MouseFocusReason); // which keeps it on a radio button that is not checked
        for (const Qt::Key key : keys)
            QTest::keyClick(control, key);
    }
    QTest::qWait(300);
}

// For as long as it lives, presses the first of these buttons that the topmost modal dialog shows.
class DialogUser {
public:
    using BeforePress = std::function<void(QWidget& dialog, const QString& button)>;

    explicit DialogUser(const QStringList& buttons, const BeforePress& before = {}) {
        m_timer.callOnTimeout([=] {
            QWidget* dialog = QApplication::activeModalWidget();
            for (const QString& text : buttons) {
                if (auto* button = dialog != nullptr ? VisibleButton(*dialog, text) : nullptr) {
                    if (before)
                        before(*dialog, text);
                    return QTimer::singleShot(0, button, &QAbstractButton::click);
                }
            }
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
};

} // namespace tl58
