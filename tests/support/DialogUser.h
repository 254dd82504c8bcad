// Works the modal dialogs that a command opens, while the test waits for that command to return.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <functional>

namespace tl58 {

inline QAbstractButton* VisibleButton(const QWidget& window, const QString& text) {
    for (auto* button : window.findChildren<QAbstractButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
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
