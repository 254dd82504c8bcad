// The buttons of the grid pages: one that answers to Enter, and the arrow that repeats while it is held.
#pragma once

#include <QPushButton>
#include <QTimer>

namespace tl58 {

class CNotifyButton : public QPushButton {
    Q_OBJECT

public:
    explicit CNotifyButton(const QString& text = {}, QWidget* parent = nullptr);

signals:
    // Instead of clicked().
    void ButtonEnter();
    void ButtonKillFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// Steps a bound value, ever faster, while the mouse holds it. The release is an ordinary click, on which the
// page makes a step of its own.
class CRepeatButton : public CNotifyButton {
    Q_OBJECT

public:
    explicit CRepeatButton(Qt::ArrowType arrow, QWidget* parent = nullptr);

    // A negative step counts down. The value must outlive the button.
    void Bind(int& value, int step, int minimum, int maximum);

    QSize sizeHint() const override;

signals:
    void RepeatStep(int value);

protected:
    bool event(QEvent* event) override;
    bool hitButton(const QPoint& position) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Step();

    Qt::ArrowType m_arrow;
    QTimer m_timer;
    int* m_value = nullptr;
    int m_step = 0;
    int m_minimum = 0;
    int m_maximum = 0;
    int m_stepsDone = 0;
};

} // namespace tl58
