/*
 * Draws a listing's frames and texts on the pages of a print job. PrintListing measures the font
 * in dots, finds the scale at which the listing fits the width, and runs the listing through a
 * LinePrinter onto a PrinterSheet. The sheet applies that scale to each drawing, so the layout is
 * reckoned in unscaled dots throughout.
 */
#include "platform/PrinterSheet.h"

#include "platform/Font.h"
#include "platform/PrintJob.h"
#include "platform/Text.h"

namespace tl58 {
namespace {

constexpr double kPointsPerInch = 72;
// In dots. A text is placed on the line of its frame, and would touch it.
constexpr int kClearance = 8;

class PrinterSheet final : public Sheet {
public:
    PrinterSheet(PrintJob& job, const QFont& font, double scale)
        : m_job(job), m_font(font), m_metrics(font), m_scale(scale) {}

    void Frame(const Rect& frame) override {
        DrawAt(frame.Left, frame.Top,
               [&](QPainter& painter) { painter.drawRect(0, 0, frame.Right - frame.Left, frame.Bottom - frame.Top); });
    }

    void Text(int x, int y, std::string_view text, int room) override {
        // For a text of blanks only, find_last_not_of() gives npos, and adding 1 wraps to 0, which
        // leaves an empty text.
        text = text.substr(0, text.find_last_not_of(' ') + 1); // padding needs no room
        DrawAt(x, y, [&](QPainter& painter) {
            const double width = m_metrics.horizontalAdvance(ToQt(text));
            // Only the width is squeezed, and the clearance on both sides with it: a text 184 dots
            // wide needs 200, so a room of 100 gives a factor of 0.5.
            painter.scale(std::min(1.0, room / (width + 2 * kClearance)), 1);
            Write(painter, text);
        });
    }

    void TextDown(int x, int y, std::string_view text) override {
        DrawAt(x, y, [&](QPainter& painter) {
            // After this turn the text runs down from y, and its letters lie to the left of x.
            painter.rotate(90);
            Write(painter, text);
        });
    }

    void EndPage() override { m_job.EndPage(); }

private:
    void DrawAt(int x, int y, const std::function<void(QPainter&)>& draw) {
        QPainter* painter = m_job.Page();
        if (painter == nullptr)
            return;
        painter->save();
        painter->setFont(m_font);
        painter->setPen(QPen(Qt::black, kPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // Frames are filled, so one drawn later covers what lies beneath it.
        painter->setBrush(Qt::white);
        // Scaling comes before moving so that positions shrink too: at 0.5, x = 200 lands on 100.
        painter->scale(m_scale, m_scale);
        painter->translate(x, y);
        draw(*painter);
        painter->restore();
    }

    void Write(QPainter& painter, std::string_view text) const {
        // drawText() takes the baseline, so the ascent puts the top of the letters at the given y.
        painter.drawText(QPointF(kClearance, m_metrics.ascent()), ToQt(text));
    }

    PrintJob& m_job;
    QFont m_font;
    QFontMetricsF m_metrics;
    double m_scale;
};

// QFontMetrics::averageCharWidth() counts every glyph of the face, and comes out a fifth too wide.
int MeanLetterWidth(const QFontMetricsF& metrics) {
    const QString letters = "abcdefghijklmnopqrstuvwxyz";
    return qRound(metrics.horizontalAdvance(letters) / letters.size());
}

} // namespace

void PrintListing(PrintJob& job, const Listing& listing, int points) {
    QFont font = ProgramFont();
    // The size is set in pixels, which here are the job's dots; 72 points make kDotsPerInch of
    // them.
    font.setPixelSize(qRound(points * kDotsPerInch / kPointsPerInch));
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);

    const QSize area = job.PrintableArea();
    PrintLayout layout(MeanLetterWidth(metrics), qRound(metrics.lineSpacing()), area.height());
    const double scale = ScaleToFit(listing, layout, area.width());
    // An area 3000 dots high at a scale of 0.75 holds 4000 dots of layout.
    layout.PageHeight = static_cast<int>(area.height() / scale); // smaller lines, so more of them

    PrinterSheet sheet(job, font, scale);
    listing(LinePrinter(sheet, layout));
}

} // namespace tl58
