/*
 * Prints from the main window into PDF files and judges the paper by outside tools: pdftoppm turns
 * the sheets into grey pictures whose ink is measured, and pdftotext gives their words. A test
 * puts the file name into Desk.FileNames, triggers the menu command, and then reads the PDF or the
 * messages that Desk collected. Several tests also check that printing left the data, the tab or
 * the window as it was.
 */
#include "app/Printing.h"

#include "controls/ScrollPage.h"
#include "platform/PrintJob.h"
#include "platform/PrinterSheet.h"
#include "platform/Text.h"
#include "support/FullRadio.h"
#include "support/MainWindowFixture.h"

#include <QLabel>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollBar>

namespace tl58 {
namespace {

class Printing : public MainWindowFixture {
protected:
    void Print(const QString& command, const QString& file) {
        Desk.FileNames = {file};
        Command(command).trigger();
    }

    // At one pixel to two points.
    static std::vector<QImage> Sheets(const QString& pdf) {
        const QTemporaryDir folder;
        // The -gray option gives one byte a pixel, which Inked() counts on. An A4 sheet of 595 by
        // 842 points comes out at about 298 by 421 pixels.
        EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "36", "-gray", pdf, folder.filePath("sheet")}), 0);
        // Filled while the folder still exists, since it is deleted on return. The listing is by
        // name, which for pdftoppm's numbered files is page order.
        std::vector<QImage> sheets;
        for (const QFileInfo& file : QDir(folder.path()).entryInfoList(QDir::Files))
            sheets.emplace_back(file.filePath());
        return sheets;
    }

    // The smallest rectangle round all pixels that are not pure white. It starts as a null
    // rectangle, which a union ignores, so a blank sheet gives a null one.
    static QRect Inked(const QImage& sheet) {
        QRect inked;
        for (int y = 0; y < sheet.height(); ++y) {
            const uchar* line = sheet.constScanLine(y);
            for (int x = 0; x < sheet.width(); ++x)
                if (line[x] < 0xFF)
                    inked |= QRect(x, y, 1, 1);
        }
        return inked;
    }
};

class PrintingOnPaper : public Printing, public testing::WithParamInterface<std::tuple<int, QPageSize::PageSizeId>> {};

// To look at the PDF files, name a folder for them in TL58_PRINT_SAMPLES.
TEST_P(PrintingOnPaper, EverySheetOfAFullRadioHasInkAndClearMargins) {
    const auto [variant, paper] = GetParam();
    Desk.Paper = paper;
    Start();
    Work.Replace(MakeFullRadio(kVariants[variant]), {});
    for (const PrintKind& kind : PrintKinds()) {
        // A slash in a menu text would name a subfolder, so "&A/B" becomes "A-B".
        const QString pdf =
            QString("%1/%2 %3 %4.pdf")
                .arg(qEnvironmentVariable("TL58_PRINT_SAMPLES", "."), Work.Data().IsPortable ? "portable" : "mobile",
                     QPageSize::key(paper), ToQt(kind.MenuText).remove('&').replace('/', '-'));
        SCOPED_TRACE(pdf.toStdString());
        Print(ToQt(kind.MenuText), pdf);
        const std::vector<QImage> sheets = Sheets(pdf);
        // With no sheets the loop below would check nothing and pass. The margin it asks for is 3
        // pixels, that is 6 points, on each side.
        EXPECT_FALSE(sheets.empty());
        for (const QImage& sheet : sheets)
            EXPECT_TRUE(sheet.rect().adjusted(3, 3, -3, -3).contains(Inked(sheet))); // no rectangle holds an empty one
    }
    EXPECT_EQ(Desk.Messages, QStringList());
    EXPECT_FALSE(Work.DataModified());
}

INSTANTIATE_TEST_SUITE_P(BothRadios, PrintingOnPaper,
                         testing::Combine(testing::Values(0, 2), testing::Values(QPageSize::A4, QPageSize::Letter)));

TEST_F(Printing, CancelIsSilentAndAFailedJobGivesOneMessage) {
    Start();
    Work.Replace(MakeFullRadio(kVariants[0]), {});
    // No file name is set, which counts as cancelling the print dialog.
    Command("&RF ch").trigger();
    EXPECT_EQ(Desk.Messages, QStringList());

    for (const char* command : {"&RF ch", "&Key"}) {
        // The first cannot be created; the second is a Linux device that opens but refuses the
        // data written to it, so the failure comes later.
        for (const char* file : {"no such folder/listing.pdf", "/dev/full"}) {
            Print(command, file);
            EXPECT_EQ(std::exchange(Desk.Messages, {}), QStringList{"The document could not be printed."}) << file;
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        }
    }
}

TEST_F(Printing, GlobalPrintsNeitherThePasswordNorCloneBesideIt) {
    Start();
    CCommonSection& common = Work.Adjust().CommonSection;
    common.RadioPassword = MakeRadioText("SESAME");
    kCloneEnabled.Set(common.OptionsCD, 1);
    Command("&Global").trigger(); // and the print dialog is cancelled
    EXPECT_EQ(kCloneEnabled.Get(common.OptionsCD), 1);

    Print("&Global", "global.pdf");
    ASSERT_EQ(QProcess::execute("pdftotext", {"-layout", "global.pdf"}), 0);
    QFile file("global.txt");
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    const QByteArray text = file.readAll().simplified();
    EXPECT_TRUE(text.contains("Clone Disable"));
    EXPECT_FALSE(text.contains("SESAME"));
    // The print with a password set switches cloning off in the data itself, which the cancelled
    // dialog above did not, and this does not count as a modification.
    EXPECT_EQ(kCloneEnabled.Get(common.OptionsCD), 0);
    EXPECT_FALSE(Work.DataModified());
}

TEST_F(Printing, GlobalHasASecondSheetForTheMobileOnly) {
    Start();
    Print("&Global", "mobile.pdf");
    EXPECT_EQ(Sheets("mobile.pdf").size(), 2U);
    Work.Replace(MakeDefaultData(kVariants[2]), {});
    Print("&Global", "portable.pdf");
    EXPECT_EQ(Sheets("portable.pdf").size(), 1U);
}

TEST_F(Printing, AWideTextIsCondensedIntoItsBox) {
    const auto inked = [this](const std::string& text) {
        QPrinter printer(QPrinter::HighResolution);
        Desk.FileNames = {"box.pdf"};
        EXPECT_TRUE(Desk.ChoosePrinter(printer));
        PrintJob job(printer);
        PrintListing(
            job, [&](const LinePrinter& out) { out.Cell(0, 10, text); }, 9);
        EXPECT_TRUE(job.Finish());
        return Inked(Sheets("box.pdf").at(0));
    };
    // The empty cell leaves only its own ink. A text that ran past it would make the first
    // rectangle larger.
    EXPECT_EQ(inked("WWWWWWWW"), inked(""));
}

TEST_F(Printing, KeyPrintsTheKeyPageFromAnyTabAndReturnsThere) {
    Start();
    Window->Tabs().SelectTab("Key Assignment");
    QCoreApplication::processEvents();
    Print("&Key", "shown.pdf");

    Work.Memory().SubPage = ZoneSubPage::Interconnect;
    Window->Tabs().SelectTab("Zone");
    Print("&Key", "hidden.pdf");
    EXPECT_EQ(Window->Tabs().SelectedTab(), "Zone");
    EXPECT_EQ(Work.Memory().SubPage, ZoneSubPage::Interconnect);
    EXPECT_EQ(Sheets("hidden.pdf").size(), 1U);
    EXPECT_TRUE(Sheets("hidden.pdf") == Sheets("shown.pdf"));
}

// In a window too small for it, scrolled to its end, on a dark desktop.
TEST_F(Printing, KeyPrintsTheWholePageInLightColoursAndLeavesTheWindowAsItWas) {
    const QPalette desktop = QApplication::palette();
    // The palette belongs to the whole application, so it must go back even when an ASSERT leaves
    // the test early.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
    QApplication::setPalette(QPalette(QColor(0x31, 0x36, 0x3B)));
    Start();
    Window->resize(400, 300);
    for (const int variant : {0, 2}) {
        SCOPED_TRACE(variant);
        Work.Replace(MakeDefaultData(kVariants[variant]), {});
        Window->Tabs().SelectTab("Key Assignment");
        QCoreApplication::processEvents();
        CScrollPage& page = *Window->Tabs().Page();
        QScrollBar& scroll = *page.verticalScrollBar();
        scroll.setValue(scroll.maximum());
        // Unless the page really scrolls, the last check of the loop would prove nothing.
        ASSERT_GT(scroll.value(), 0);

        // The page stands under the tab strip as it does in the window, but unscrolled.
        const QImage picture = CaptureKeyPage(*Window);
        const QList<QLabel*> labels = page.widget()->findChildren<QLabel*>();
        const auto last = std::ranges::find(labels, "Key action 13", &QLabel::text);
        ASSERT_NE(last, labels.end());
        const qreal ratio = picture.devicePixelRatio();
        // From the page's body to the picture's pixels: down by the height above the page, then
        // times the ratio. A label at y 400 under a strip of 30 lies at 860 when the ratio is 2.
        const QRect place =
            QTransform::fromScale(ratio, ratio)
                .mapRect((*last)->geometry().translated(0, page.mapTo(&*Window, QPoint()).y() - Window->Tabs().y()));
        ASSERT_TRUE(picture.rect().contains(place));
        int darkest = 0xFF;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                darkest = std::min(darkest, qGray(picture.pixel(x, y)));
        EXPECT_LT(darkest, 0x80); // black text on the light window colour

        Print("&Key", "key.pdf");
        const QImage sheet = Sheets("key.pdf").at(0);
        const QRect inked = Inked(sheet);
        qint64 lightness = 0;
        for (int y = inked.top(); y <= inked.bottom(); ++y)
            for (int x = inked.left(); x <= inked.right(); ++x)
                lightness += sheet.constScanLine(y)[x];
        // The dark desktop colour has a grey of 53 of 255, about 0.2, so a page printed on it
        // fails. So does a blank sheet: 0 divided by 0 is not a number, and never compares as
        // greater.
        EXPECT_GT(static_cast<double>(lightness) / (0xFF * inked.width() * inked.height()), 0.8);

        EXPECT_EQ(Window->palette(), QApplication::palette());
        // No palette of its own may stay on the window, or it would stop following the
        // application's.
        EXPECT_FALSE(Window->testAttribute(Qt::WA_SetPalette));
        EXPECT_EQ(scroll.value(), scroll.maximum());
    }
}

} // namespace
} // namespace tl58
