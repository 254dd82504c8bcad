// A pair of arrows that steps the number in a buddy edit; the arrow that would pass a limit is drawn disabled.
#pragma once

#include <QAbstractSlider>
#include <QPointer>

class QLineEdit;

namespace tl58 {

// valueChanged() reports both steps and typed numbers, the latter brought into the range.
class CFlatSpinButton : public QAbstractSlider {
    Q_OBJECT

public:
    // Where the button is laid out against its buddy, whose border it then continues.
    enum class Side { Apart, Right, Left };

    explicit CFlatSpinButton(Qt::Orientation orientation = Qt::Vertical, QWidget* parent = nullptr);

    // The up or right arrow moves towards `upper`, even when that is the smaller number.
    void SetRange(int lower, int upper);
    void SetBuddy(QLineEdit* buddy, Side side = Side::Apart);
    // Returns the previous setting. A button that wraps has no limits to show, and is never flat.
    bool SetFlat(bool flat);
    void SetWrap(bool wrap);

    QSize sizeHint() const override;

protected:
    void sliderChange(SliderChange change) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] bool OwnsBuddy() const;
    void FollowBuddy(QString text);
    // Forward is up or right.
    [[nodiscard]] SliderAction ActionOf(bool forward) const;
    [[nodiscard]] QRect HalfRect(bool forward) const;

    QPointer<QLineEdit> m_buddy;
    Side m_side = Side::Apart;
    bool m_flat = true;
    bool m_wrap = false;
    bool m_reversed = false;
    bool m_followingBuddy = false; // what is being typed must not be rewritten
};

} // namespace tl58
