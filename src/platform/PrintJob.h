// One document on a printer or in a PDF file, painted in the dots of a Sheet whatever the printer's resolution.
#pragma once

#include <QPainter>

class QPrinter;

namespace tl58 {

class PrintJob {
public:
    explicit PrintJob(QPrinter& printer) : m_printer(printer) {}

    QSize PrintableArea() const;

    // The painter of the open page, which is begun if there is none. Null once the job has failed.
    QPainter* Page();
    void EndPage() { m_pageOpen = false; }
    // Whether all of it went out.
    [[nodiscard]] bool Finish();

private:
    bool StartDocument();

    QPrinter& m_printer;
    QPainter m_painter;
    bool m_pageOpen = false;
    bool m_failed = false;
};

} // namespace tl58
