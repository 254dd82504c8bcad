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

#include <QGuiApplication>
#include <QPrinter>

namespace tl58 {
namespace {

constexpr std::string_view kKeyTab = "Key Assignment";
constexpr int kListingPoints = 9;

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
    PrintDocument(workspace.Desk(), {}, [&](PrintJob& job) {
        ForbidCloneIfProtected(workspace.Adjust().CommonSection);
        window.Tabs().Page()->FillControls();
        PrintListing(job, listing, kListingPoints);
    });
}

// The window from the tabs down.
QImage CaptureKeyPage(CMainDialog& window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // the page may be new
    return window.grab(window.rect().adjusted(0, window.Tabs().y(), 0, 0)).toImage();
}

void PrintKeyScreen(CMainDialog& window) {
    CPageTabCtrl& tabs = window.Tabs();
    if (!tabs.isEnabled())
        return;
    const std::string_view previous = tabs.SelectedTab();
    tabs.SelectTab(kKeyTab);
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

std::span<const PrintKind> PrintKinds() {
    return kPrintKinds;
}

} // namespace tl58
