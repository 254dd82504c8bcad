/*
 * Takes each entry of the Print menu from the choice of printer to paper. PrintDocument asks for
 * the printer, runs the caller's drawing callback on a PrintJob and reports a failure. The listing
 * entries wrap the workspace's data in a Listing for that callback, while the key entry prints a
 * picture that CaptureKeyPage joins from three grabs of the window.
 */
#include "app/Printing.h"

#include "app/MainDialog.h"
#include "controls/ScrollPage.h"
#include "fivetone/FiveToneListing.h"
#include "pages/global/Global1Rows.h"
#include "pages/global/GlobalListing.h"
#include "pages/options/DtmfAniListing.h"
#include "pages/options/MobileSpecialListing.h"
#include "pages/repeater/ChannelPlanListing.h"
#include "pages/zone/ZoneListing.h"
#include "platform/DibPrinter.h"
#include "platform/PrintJob.h"
#include "platform/PrinterSheet.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QStyle>

namespace tl58 {
namespace {

constexpr std::string_view kKeyTab = "Key Assignment";
constexpr int kListingPoints = 9;

// The callback does not run if the user declines the printer, so it may hold changes that belong
// only to a real printout. The wait cursor is taken off before the message appears.
void PrintDocument(Desktop& desktop, const QString& name, const std::function<void(PrintJob&)>& draw) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    if (!desktop.ChoosePrinter(printer))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    PrintJob job(printer);
    draw(job);
    const bool printed = job.Finish();
    QGuiApplication::restoreOverrideCursor();
    if (!printed)
        desktop.ShowMessage("The document could not be printed.");
}

// The section printer and type size are template arguments, so each instance is a plain function
// that fits the Print pointer in the table.
template <void (*PrintSections)(const RadioData&, LinePrinter), int Points = kListingPoints>
void PrintPages(CMainDialog& window) {
    const Listing listing = [&](LinePrinter out) { PrintSections(window.Work().Data(), out); };
    PrintDocument(window.Work().Desk(), {}, [&](PrintJob& job) { PrintListing(job, listing, Points); });
}

void PrintGlobalSheets(const RadioData& data, LinePrinter out) {
    PrintGlobal1(data, out);
    PrintGlobal2(data, out.Indented(kGlobal2Indent));
    if (!data.IsPortable)
        PrintMobileSpecial(data, out);
}

// The paper never shows Clone enabled beside a password, and the data must agree with the paper.
void PrintGlobal(CMainDialog& window) {
    Workspace& workspace = window.Work();
    const Listing listing = [&](LinePrinter out) { PrintGlobalSheets(workspace.Data(), out); };
    // Clone is forbidden inside the callback, so a cancelled dialog leaves the data alone. It
    // comes before PrintListing, which reads the changed data, and FillControls brings the page on
    // screen into line.
    PrintDocument(workspace.Desk(), {}, [&](PrintJob& job) {
        ForbidCloneIfProtected(workspace.Adjust().CommonSection);
        window.Tabs().Page()->FillControls();
        PrintListing(job, listing, kListingPoints);
    });
}

void PrintKeyScreen(CMainDialog& window) {
    CPageTabCtrl& tabs = window.Tabs();
    // While the tabs are locked SelectTab does nothing, and some other page might be captured.
    if (!tabs.isEnabled())
        return;
    const std::string_view previous = tabs.SelectedTab();
    tabs.SelectTab(kKeyTab);
    // The picture is taken before the printer dialog opens, and the former tab is selected again
    // whether or not anything was printed.
    const CDibPrinter picture(CaptureKeyPage(window));
    PrintDocument(window.Work().Desk(), "TL58 Printing", [&](PrintJob& job) { picture.Print(job); });
    tabs.SelectTab(previous);
}

constexpr PrintKind kPrintKinds[] = {
    {"&Global", PrintGlobal},
    {"&Key", PrintKeyScreen},
    {"&DTMF", PrintPages<PrintDtmfAni>},
    {"&Zone", PrintPages<PrintZones, 8>},
    {"&RF ch", PrintPages<PrintChannelPlan>},
    {"&5-Tone Common/System", PrintPages<PrintFiveToneCommon>},
    {"5-Tone Encode/Decode", PrintPages<PrintFiveToneCodes>},
};

} // namespace

// The page's body is drawn whole, even where the page scrolls it out of sight, between the window above and below it.
QImage CaptureKeyPage(CMainDialog& window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // the page may be new
    const CScrollPage& page = *window.Tabs().Page();
    QWidget& body = *page.widget();
    const int top = window.Tabs().y();
    // Measured at the viewport, because the body's own position shifts as the page scrolls.
    const QPoint corner = page.viewport()->mapTo(&window, QPoint()); // where the body stands when it is not scrolled
    const int pageTop = corner.y();
    const int pageBottom = page.mapTo(&window, QPoint(0, page.height())).y(); // below any scroll bar
    // An empty or reversed range gives a null pixmap, which paints nothing.
    const auto band = [&](int from, int to) {
        return from < to ? window.grab(QRect(0, from, window.width(), to - from)) : QPixmap();
    };

    // The window wears the light colours only while it is drawn, and no event is handled in between, so that the
    // screen never shows them.
    const bool ownPalette = window.testAttribute(Qt::WA_SetPalette);
    // The palette is saved along with whether it was the window's own. If it was not, an empty
    // palette is set afterwards, so that the window goes on inheriting the application's colours
    // instead of keeping a fixed copy.
    const QPalette own = window.palette();
    const QPalette light = QApplication::style()->standardPalette();
    window.setPalette(light);
    const QPixmap above = band(top, pageTop);
    const QPixmap whole = body.grab();
    const QPixmap below = band(pageBottom, window.height());
    window.setPalette(ownPalette ? own : QPalette());

    const int bodyTop = pageTop - top;
    // The visible page height is replaced by the body's full height. With the tabs at 60, the page
    // from 100 to 680 in a window 700 high and a body of 900, the picture is 40 + 900 + 20 = 960
    // high.
    const QSize size(std::max(window.width(), corner.x() + body.width()),
                     bodyTop + body.height() + window.height() - pageBottom);
    const qreal ratio = window.devicePixelRatio();
    QImage picture(size * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // The fill shows wherever no grab reaches, such as beside the body, or beside the bands when
    // the body is wider than the window.
    picture.fill(light.color(QPalette::Window));
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, above);
    painter.drawPixmap(corner.x(), bodyTop, whole);
    painter.drawPixmap(0, bodyTop + body.height(), below);
    return picture;
}

std::span<const PrintKind> PrintKinds() {
    return kPrintKinds;
}

} // namespace tl58
