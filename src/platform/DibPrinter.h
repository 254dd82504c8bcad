// Prints a picture on a page of its own.
#pragma once

#include <QImage>

namespace tl58 {

class PrintJob;

class CDibPrinter {
public:
    enum class Scale { FitWidth, FitHeight, WholePage, SixTimes };

    explicit CDibPrinter(QImage picture, Scale scale = Scale::SixTimes)
        : m_picture(std::move(picture)), m_scale(scale) {}

    // Where the picture goes in that printable area, shrunk evenly if it would reach beyond it.
    [[nodiscard]] QRect CalcTargetRect(QSize area) const;
    void Print(PrintJob& job) const;

private:
    QImage m_picture;
    Scale m_scale;
};

} // namespace tl58
