// A progress bar drawn as a lit tube, or as moving stripes while there is no position to show.
#pragma once

#include <QProgressBar>
#include <QTimer>

namespace tl58 {

class CFlatProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit CFlatProgressBar(QWidget* parent = nullptr);

    void SetBarColor(const QColor& color);
    [[nodiscard]] QColor GetBarColor() const { return m_barColor; }
    void SetMarquee(bool on);
    [[nodiscard]] bool IsMarquee() const { return m_marquee.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QRect FilledPart() const;

    QColor m_barColor;
    QTimer m_marquee;
    int m_phase = 0;
};

} // namespace tl58
