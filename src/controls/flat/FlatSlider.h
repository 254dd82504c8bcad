// A slider with a shaded thumb, which points at its tick marks, in a channel that can mark a range.
#pragma once

#include <QSlider>

namespace tl58 {

class CFlatSlider : public QSlider {
    Q_OBJECT

public:
    explicit CFlatSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    void SetFaceColor(const QColor& color);
    void SetSelectionColor(const QColor& color);
    // Shows at the next repaint.
    void SetChannelColor(const QColor& color) { m_channelColor = color; }
    [[nodiscard]] QColor GetFaceColor() const { return m_faceColor; }
    [[nodiscard]] QColor GetSelectionColor() const { return m_selectionColor; }
    [[nodiscard]] QColor GetChannelColor() const { return m_channelColor; }

    // Nothing is marked unless start is below end.
    void SetSelection(int start, int end);

    [[nodiscard]] QRect ThumbRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QRect ChannelRect() const;
    [[nodiscard]] QRect SelectionRect(bool upsideDown) const;

    QColor m_faceColor;
    QColor m_selectionColor;
    QColor m_channelColor;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
};

} // namespace tl58
