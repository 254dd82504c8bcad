/*
 * Passes argument lists to ReadCommandLine and checks the three things it can do: end with a
 * message, return a completed file name, or grant a privilege after a code is typed. The fixture's
 * Work and Desk receive the effects and live through a whole test, so the loops reset what an
 * earlier case could have left in them.
 */
#include "app/CommandLine.h"

#include "support/MainWindowFixture.h"

#include <QLineEdit>

namespace tl58 {
namespace {

using CommandLineTest = MainWindowFixture;

TEST_F(CommandLineTest, ErrorsEndTheProgramWithTheirLineAboveTheUsage) {
    const QString badPort = "                 ***   Bad COM port   ***\n\n";
    const QString badOption = "                  ***   Bad Option   ***\n\n";
    const std::pair<QStringList, QString> cases[] = {
        {{"-h"}, ""},       {{"/?"}, ""},
        {{"-c5"}, badPort}, {{"-c0"}, badPort},
        {{"-c"}, badPort},  {{"-c99999999999999999999"}, badPort},
        {{"-l3"}, badPort}, {{"-x"}, badOption},
        {{"-"}, badOption}, {{"a", "b"}, "       ***  More than one data file specified  ***\n\n"},
    };
    for (const auto& [arguments, line] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        Desk.Messages.clear();
        EXPECT_EQ(ReadCommandLine(arguments, Work), std::nullopt);
        // value(0) gives an empty string when no message was shown, so that case fails here
        // instead of reading past the end. For the two help switches `line` is empty and the usage
        // has to come first.
        EXPECT_TRUE(Desk.Messages.value(0).startsWith(line + "        KW417 [<datafl>] [-h/?] [-m]"));
    }
}

TEST_F(CommandLineTest, TellsFilesFromSwitches) {
    // A leading slash alone does not make a switch, and a dot in a folder's name does not count as
    // a suffix.
    const std::pair<QString, QString> cases[] = {
        {"radio", "radio.TLM"},
        {"radio.TLP", "radio.TLP"},
        {"/car.TLM", "/car.TLM"},
        {"/fleet.v2/a rather long name for a car", "/fleet.v2/a rather long name for a car.TLM"},
    };
    // The switches stand on both sides of the file, with either sign and in either case. Ports are
    // typed from 1 and stored from 0, so 2 becomes 1.
    for (const auto& [word, file] : cases)
        EXPECT_EQ(ReadCommandLine({"/C2", word, "-l2"}, Work), file);
    EXPECT_EQ(Work.MobileConfig.ComPort, 1);
    EXPECT_EQ(Work.MobileConfig.LptPort, 1);
}

// Case does not matter in a typed code, but a part of it or the other privilege's code gains
// nothing. An empty manufacturer code cannot be matched, not even by empty input.
TEST_F(CommandLineTest, APrivilegeNeedsItsOwnCodeAndShowsInTheTitle) {
    const struct {
        const char* Switch;
        const char* ManufacturerCode;
        const char* Typed;
        QDialog::DialogCode Button;
        const char* Suffix;
    } cases[] = {
        {"-m", "FACTORY", "factory", QDialog::Accepted, "(M)"}, {"-s", "FACTORY", "BENCH", QDialog::Accepted, "(S)"},
        {"-m", "FACTORY", "FACTOR", QDialog::Accepted, ""},     {"-s", "FACTORY", "FACTORY", QDialog::Accepted, ""},
        {"-m", "FACTORY", "FACTORY", QDialog::Rejected, ""},    {"-m", "", "", QDialog::Accepted, ""},
    };
    qputenv("TL58_SERVICE_CODE", "BENCH");
    for (const auto& test : cases) {
        qputenv("TL58_MANUFACTURER_CODE", test.ManufacturerCode);
        Work.ManufacturerMode = Work.ServiceMode = false;
        // Set up beforehand, because ReadCommandLine does not return until its dialog is closed.
        OnNextDialog([&](QDialog& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>(), test.Typed);
            dialog.done(test.Button);
        });
        // A wrong code or a cancelled dialog does not end the program: the result still holds a
        // value, and only the title and the serial number field show the difference.
        ASSERT_TRUE(ReadCommandLine({test.Switch}, Work));
        const CMainDialog window(Work, Bench.Ends());
        EXPECT_EQ(window.windowTitle(), QString("TL58 for QM-5600 LTR/810B ( Version 3.02 )") + test.Suffix);
        EXPECT_EQ(window.findChild<QWidget*>("serialNumber")->isEnabled(), *test.Suffix != '\0');
    }
}

} // namespace
} // namespace tl58
