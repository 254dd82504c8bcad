// A grid cell: a framed text that turns red while it is the current one, and asks to be opened on a click or Enter.
#pragma once

#include <QColor>
#include <QWidget>

namespace tl58 {

// Each with a text colour of its own, whatever the desktop's theme.
enum class CellShade { Plain, White, LightGrey, Grey };

// The background of a shade other than plain; its text is black.
[[nodiscard]] QColor ShadeColor(CellShade shade);
// Also greys the widget whenever it is disabled, unless it is plain.
void SetShade(QWidget& cell, CellShade shade);

class CLinkLabel : public QWidget {
    Q_OBJECT

public:
    // Without a focus policy it only shows its text.
    explicit CLinkLabel(QWidget* parent = nullptr);

    const QString& Text() const { return m_text; }
    void SetText(const QString& text);
    void SetCentred() { m_alignment = Qt::AlignCenter; }
    // Keeps the cell red while its list has the focus.
    void SetOpen(bool open);
    bool IsCurrent() const { return m_open || hasFocus(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void CellEnter();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* /*event*/) override {} // of a press that was taken here
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    int m_textWidth = 0; // of the widest text so far, so that the columns do not jitter
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_open = false;
};

} // namespace tl58
