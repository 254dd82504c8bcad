/*
 * Works out a wanted size for one picture, fits that to the printable area and paints it; the page
 * is ended even when the job gives no painter.
 */
#include "platform/DibPrinter.h"

#include "platform/PrintJob.h"

namespace tl58 {

QRect CDibPrinter::CalcTargetRect(QSize area) const {
    const QSizeF picture = m_picture.deviceIndependentSize();
    QSize margin(0, 0);
    QSizeF size = area;
    switch (m_scale) {
    case Scale::FitWidth: size = picture * area.width() / picture.width(); break;
    case Scale::FitHeight: size = picture * area.height() / picture.height(); break;
    // The wanted size is the area itself, so the picture takes the shape of the area and not its
    // own.
    case Scale::WholePage: break;
    case Scale::SixTimes:
        margin = {50, 50};
        size = 6 * picture - margin;
        break;
    }
    // A 200 by 100 picture fitted to the width of a 1000 by 400 area wants 1000 by 500 and ends as
    // 800 by 400.
    size.scale(size.boundedTo(area - margin), Qt::KeepAspectRatio);
    return {QPoint(margin.width(), margin.height()), size.toSize()};
}

void CDibPrinter::Print(PrintJob& job) const {
    if (QPainter* painter = job.Page()) {
        painter->setRenderHint(QPainter::LosslessImageRendering);
        painter->drawImage(CalcTargetRect(job.PrintableArea()), m_picture);
    }
    job.EndPage();
}

} // namespace tl58
