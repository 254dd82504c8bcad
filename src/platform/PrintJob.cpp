/*
 * Begins the document when the first page is asked for, and a later page only when its painter is
 * wanted, so ending a page starts nothing by itself. Whether the painter is active tells if the
 * document has begun.
 */
#include "platform/PrintJob.h"

#include "listing/Sheet.h"

#include <QFile>
#include <QPrinter>

namespace tl58 {
namespace {

// Qt reports success even when the disk filled up on the way.
bool IsWholePdf(const QString& path) {
    constexpr qint64 kTailSize = 16;
    QFile file(path);
    return file.size() > kTailSize && file.open(QIODevice::ReadOnly) && file.seek(file.size() - kTailSize) &&
           file.readAll().contains("%%EOF");
}

} // namespace

QSize PrintJob::PrintableArea() const {
    return m_printer.pageLayout().paintRectPixels(kDotsPerInch).size();
}

QPainter* PrintJob::Page() {
    // begin() already supplies the first page, so newPage() serves from the second on. A failure
    // sticks: later calls try nothing more.
    if (!m_pageOpen && !m_failed)
        m_failed = !(m_painter.isActive() ? m_printer.newPage() : StartDocument());
    m_pageOpen = true;
    return m_failed ? nullptr : &m_painter;
}

bool PrintJob::StartDocument() {
    if (!m_painter.begin(&m_printer))
        return false;
    // On a printer with twice kDotsPerInch both factors are 2, so a drawing keeps its size on
    // paper.
    m_painter.scale(1.0 * m_printer.logicalDpiX() / kDotsPerInch, 1.0 * m_printer.logicalDpiY() / kDotsPerInch);
    return true;
}

bool PrintJob::Finish() {
    if (!m_painter.isActive())
        return !m_failed;
    // end() is called first so that a failed job is closed as well.
    if (!m_painter.end() || m_failed || m_printer.printerState() == QPrinter::Error)
        return false;
    return m_printer.outputFormat() != QPrinter::PdfFormat || IsWholePdf(m_printer.outputFileName());
}

} // namespace tl58
