/*
 * Builds two dialogs out of fixed text, without reading or changing any radio data. One stacks
 * centred bold lines and, if the build names a home page, a link to it; the other shows a longer
 * text in a read-only field that scrolls. Both are complete after their constructors and end with
 * an OK button.
 */
#include "app/AboutDialog.h"

#include "app/Version.h"
#include "controls/DialogButtons.h"
#include "platform/Font.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace tl58 {
namespace {

constexpr char kGetStarted[] =
    "GET STARTED\n\n"
    "1. Welcome to TL58, the programming software for the QM-5600 and QM-810B radios. This text stays at hand under "
    "Help - Get Started; every option is explained under Help - Help Topics.\n\n"
    "2. Check the COM port under Files - Configure.\n\n"
    "3. Read the radio before you write any data to it: the read presets the band and the option settings.\n"
    "    a) Connect the programming cable (UKC-6, or JNB-40R with ZP-660R) between the PC's serial or USB port and "
    "the radio's microphone jack.\n"
    "    b) Choose \"Read from Radio\" in the Radio menu.\n"
    "    c) Follow the screen. The radio shows \"PC-PROG\" and a bar graph counts up.\n"
    "    d) Wait until the upload is complete.";

// The label starts without a parent; the layout it is added to hands it to the dialog, which then
// deletes it.
QLabel* BoldLine(const QString& text, int points) {
    auto* line = new QLabel(text);
    line->setFont(Bold(ProgramFont(points)));
    line->setAlignment(Qt::AlignCenter);
    return line;
}

} // namespace

CAboutDialog::CAboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("About TL58");
    auto* layout = new QVBoxLayout(this);
    // The dialog takes the size its contents need and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(12);
    layout->addWidget(BoldLine(QString("TL58 ") + kVersion, 15));
    layout->addWidget(BoldLine("QM-5600 LTR/810B Programming Software", 11));
    // The address goes into HTML twice, as target and as text, so it is escaped first. An empty
    // one leaves the whole line out.
    if (const QString address = QString(TL58_HOME_PAGE).toHtmlEscaped(); !address.isEmpty()) {
        QLabel* link = BoldLine(QString(R"(<a href="%1" style="color: #0000ff">%1</a>)").arg(address), 15);
        link->setOpenExternalLinks(true);
        layout->addWidget(link);
    }
    layout->addWidget(DialogButtons(*this, QDialogButtonBox::Ok));
}

CGetStartedDialog::CGetStartedDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle("HELP");
    auto* text = new QPlainTextEdit(kGetStarted);
    text->setReadOnly(true);
    // Measured in characters and lines so that it follows the font: at 8 by 16 pixels this gives
    // 600 by 304. Longer text scrolls.
    text->setMinimumSize(fontMetrics().averageCharWidth() * 75, fontMetrics().lineSpacing() * 19);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(DialogButtons(*this, QDialogButtonBox::Ok));
}

} // namespace tl58
