/*
 * Prints single zones and whole radios on a recording sheet and checks texts, places and page
 * breaks. Prepare builds a radio with one zone that is on, a test changes its settings or groups,
 * and Print starts a new sheet; Row and Marks then turn a line of it into one string to compare.
 * The LTR and the conventional format have different tables, and within each the columns depend on
 * the kind of radio.
 */
#include "pages/zone/ZoneListing.h"

#include "support/FullRadio.h"
#include "support/RecordingSheet.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tl58 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Radio { Mobile, EarlyMobile, Portable, EarlyPortable };

// Only zone 3 is on. It has the groups 16 to 18, and neither a repeater nor a setting that is not zero.
class ZoneListing : public testing::Test {
protected:
    void Prepare(Radio radio, int format) {
        // The whole radio is replaced first, so a test has to make its own changes after Prepare.
        Data = MakeFullRadio(kVariants[radio == Radio::Portable || radio == Radio::EarlyPortable ? 2 : 0]);
        kHighByte.Set(Model.TypeWord, radio == Radio::Mobile ? 0x27 : 0x05);
        Bit(5).Set(Data.CommonSection.FamilyCode, radio == Radio::Portable);
        Model.ZoneFlags = {0, 0, 1};
        // The zones that are off still use up their groups: 10 + 5 come before zone 3, whose three
        // are therefore 16 to 18.
        Model.ZoneGroupCount = {10, 5, 3};
        Model.RepeaterWords[2].fill(kNoChannel);
        Settings = {};
        // The format is part of the settings, so it is set after they are cleared. A test that
        // assigns all the settings has to bring the format along.
        kZoneFormat.Set(Settings[kZoneFormatByte], format);
        Model.ZoneNames[2] = MakeRadioText("HARBOUR");
        // A 7 in the low bits of the first option byte means no second power, so that column stays
        // empty.
        Model.Groups.fill({.OptionBytes = {7, 0, 0, 0}, .Tag = MakeRadioText("PILOT")});
    }

    void Print(int pageHeight = 6800) {
        Paper = {};
        Paper.Layout.PageHeight = pageHeight;
        PrintZones(Data, Paper.Out());
    }

    // The texts in the frames of a line, from left to right.
    std::string Row(int line) const { return fmt::to_string(fmt::join(Paper.Line(line), "|")); }

    // The marks of group 16 under the headings that run down, from the named one on: "ANI=V".
    std::string Marks(std::string_view from) const {
        std::vector<std::string> marks;
        const Place first = Paper.Find(from).At;
        for (const PrintedText& mark : Paper.Texts) {
            // Marks stand six lines below the top of their headings. Cells left of the first
            // heading asked for, such as the tag, are passed over.
            if (mark.At.Y != first.Y + 6 * Paper.Layout.LineHeight || mark.Frame.Right < first.X || mark.Text.empty())
                continue;
            // The heading is the text running down that has the same left edge, so each mark needs
            // one.
            const auto heading = std::ranges::find_if(
                Paper.Texts, [&](const PrintedText& text) { return text.Down && text.Frame.Left == mark.Frame.Left; });
            marks.push_back(heading->Text + "=" + mark.Text);
        }
        return fmt::to_string(fmt::join(marks, " "));
    }

    RadioData Data;
    CChannelGroupModel& Model = Data.ChannelGroupModel;
    std::array<Byte, 16>& Settings = Model.ZoneSettings[2];
    CGroup& Group = Model.Groups[15];
    RecordingSheet Paper;
};

TEST_F(ZoneListing, MobileLtrZone) {
    Prepare(Radio::Mobile, kLtrFormat);
    // The revert group 2 is counted within the zone and prints as 16 + 2 = 18. The 0xFF among the
    // ids prints as an empty cell.
    Settings = {0xA1, 0x3F, 0x87, 12, 1, 250, 0xFF, 40, 0x1F, 0x01, 2, 0xF0, 0x84, 0, 4};
    // Slot and channel both count from 0 here: slot index 2 with channel index 5 prints as 3 and
    // 6. 0x4000 is dispatch and 0x0400 inverted transmit data.
    Model.RepeaterWords[2][2] = 0x4400 | 5;
    Model.RepeaterWords[2][6] = 0x2800 | 6;
    // Index 700 is past the last channel, so its number is printed without frequencies or spacing.
    Model.RepeaterWords[2][9] = 700;
    Model.Channels[6].Bandwidth = 3;
    Group.TxId = 7;
    Print();

    EXPECT_EQ(Paper.Find("Zone No. 003").At, Paper.At(0, 0));
    EXPECT_EQ(Row(1), "Number of Groups|Zone Format|Alias|TX Timeout Timer|Primary TX Power");
    EXPECT_EQ(Row(2), "3|LTR|HARBOUR |1.5min|Low-Mid");
    EXPECT_EQ(Row(4), "Revert Group|Area code|Home channel Number|Talk Permit Tone|Multiple Group Decode|Scan words");
    EXPECT_EQ(Row(5), "Grp 18|Area1|7|Enable|Disable|6");
    EXPECT_EQ(Paper.Find("LTR Advanced features").At, Paper.At(40, 7));
    EXPECT_EQ(Row(8), "Block ID Setting|TX Inhibit ID");
    EXPECT_EQ(Row(9),
              "Channel Hang Time|Channel Fade Time|Start|Stop|Decode Resume Time|Start|Stop|Inhibit Resume Time");
    EXPECT_EQ(Row(10), "3.0Sec|2.0Sec|1|250| 5Sec||40|75Sec");
    EXPECT_EQ(Paper.Find("Decode Resume Time").Frame,
              (Rect{Paper.X(69) - 1, Paper.Y(8), Paper.X(92) - 1, Paper.Y(10)}));
    EXPECT_EQ(Row(12), "Interconnect Setting");
    EXPECT_EQ(Row(14), "TX Timeout Timer|Phone Interconnect|Interconnect LTR ID|Disconnect Dial|Interconnect Only RX|"
                       "Auto Interconnect");
    EXPECT_EQ(Row(15), "7.0min|Enable|12|#|Disable|Enable");
    EXPECT_EQ(Paper.Find("#").At.X, Paper.X(69) + 379 - 16);

    EXPECT_EQ(Paper.Find("Repeater").At, (Place{Paper.X(63) - 23, Paper.Y(17)}));
    EXPECT_EQ(Row(18), "TX Data|RX Data");
    EXPECT_EQ(Row(19), "Repeater #|Channel|RX Freq.|TX Freq.|ch Space|Dispatch|Interconnect| Phase| Phase");
    EXPECT_EQ(Row(20), " 3|  6|450.12500|455.12500|Narrow|Enable|Disable|Invert|Normal");
    EXPECT_EQ(Row(21), " 7|  7|450.15000|455.15000|Narrow|Disable|Enable|Normal|Invert");
    EXPECT_EQ(Row(22), "10|701||||Disable|Disable|Normal|Normal");

    const int left = Paper.X(23) - 379;
    EXPECT_EQ(Paper.Find("Group Setting").At, (Place{left + 40 * 33 - 23, Paper.Y(25)}));
    EXPECT_EQ(Row(31), "Group|Tag|TX ID|RX ID");
    EXPECT_EQ(Paper.Find("Time out").At, (Place{left + 67 * 33, Paper.Y(26)}));
    EXPECT_EQ(Paper.Find("GRP.  16").At, (Place{left, Paper.Y(32)}));
    EXPECT_EQ(Row(32), "GRP.  16|PILOT   |7||||||||||||N");
    EXPECT_EQ(Paper.Find("N").At.X, left + 109 * 33);
    EXPECT_EQ(Paper.Pages, 1);
}

TEST_F(ZoneListing, NamesTheHomeRepeaterOnlyIfItIsListed) {
    Prepare(Radio::Mobile, kLtrFormat);
    Model.RepeaterWords[2][19] = 700;
    // Slot 20 alone has a channel. Home 0 is none, 1 is an empty slot and 21 is beyond the last
    // one.
    for (const auto& [home, text] : {std::pair<Byte, std::string>{0, "None"}, {1, "None"}, {20, "20"}, {21, "None"}}) {
        Settings[kHomeRepeaterByte] = home;
        Print();
        EXPECT_EQ(Paper.Line(5).at(2), text);
    }
}

TEST_F(ZoneListing, PortableConventionalZone) {
    Prepare(Radio::Portable, kConventionalFormat);
    // 0x31 0xEF holds three digits, 1, * and #, and the 0xFF stands for no revert group.
    Settings = {0x55, 0xE2, 0x31, 0xEF, 0, 0, 0, 0, 0, 0, 0xFF, 0xA0, 0x0C};
    Group = {.OptionBytes = {7, 0, 0x01, 0}, .TxId = 12, .RxId = 3, .ChannelWord = 5};
    // Three bits give the type of each signal, with transmit lowest: 0x0A is 001 010, CTCSS for
    // receive and DCS for transmit. Codes past the end of a table print blank, as DCS 106 and
    // CTCSS 50 do, and so do the frequencies of channel index 640.
    Model.Groups[16] = {.OptionBytes = {7, 0, 0x2B, 0}, .TxId = 106, .RxId = 105, .ChannelWord = 640};
    Model.Groups[17] = {.OptionBytes = {7, 0, 0x0A, 0}, .TxId = 0, .RxId = 50, .ChannelWord = 4};
    Print();

    EXPECT_EQ(Row(1),
              "Number of Groups|Zone Format|Alias|End of TX Tone|TX Timeout Timer|Primary TX Power|Revert Group");
    EXPECT_EQ(Row(2), "3|Conventional|HARBOUR |Enable|7.0min|Low|None");
    EXPECT_EQ(Row(5), "End of TX Tone|TX Timeout Timer|Phone Interconnect|Connect Dial|Disconnect Dial|"
                      "Interconnect Only RX|Auto Interconnect");
    EXPECT_EQ(Row(6), "Disable|1.0min|Disable|1*#            |A|Enable|Disable");
    EXPECT_EQ(Paper.Find("Group Setting").At, (Place{Paper.X(40) - 23, Paper.Y(8)}));
    EXPECT_EQ(Row(10), "Subaudible signal(RX)|Subaudible signal(TX)");
    EXPECT_EQ(Row(14), "Tag|TX Freq.|RX Freq.|Type|Code|Type|Code");
    EXPECT_EQ(Paper.Find("Code").Frame, (Rect{Paper.X(47), Paper.Y(9), Paper.X(73), Paper.Y(15)}));
    EXPECT_THAT(Row(15), testing::StartsWith(" 16||455.12500|450.12500|N|NONE||CTCSS|100.0|"));
    EXPECT_THAT(Row(16), testing::StartsWith(" 17|||||DCS Invert|754|DCS Invert||"));
    EXPECT_THAT(Row(17), testing::StartsWith(" 18||455.10000|450.10000|W|CTCSS||DCS|023|"));
}

TEST_F(ZoneListing, EachRadioHasItsOwnColumns) {
    const struct {
        Radio Is;
        int Format;
        const char* Last;
        int Right; // dots from the left margin
    } cases[] = {
        {Radio::Mobile, kLtrFormat, "Flat AF", 380 + 112 * 33},
        {Radio::EarlyMobile, kLtrFormat, "Paging Function", 380 + 124 * 33},
        {Radio::Portable, kLtrFormat, "2nd TX Power", 380 + 108 * 33},
        {Radio::EarlyPortable, kLtrFormat, "Paging Function", 380 + 120 * 33},
        {Radio::Mobile, kConventionalFormat, "PROX", 386 + 2 * 364 + 132 * 33},
        {Radio::EarlyMobile, 0, "TX save", 386 + 2 * 364 + 140 * 33},
        {Radio::Portable, 3, "PROX", 163 * 33},
        {Radio::EarlyPortable, kConventionalFormat, "TX save", 171 * 33},
    };
    // Formats 0 and 3 end at the same headings as the conventional one. The last text printed has
    // to end at that edge too, so that the rows line up with the headings.
    for (const auto& test : cases) {
        Prepare(test.Is, test.Format);
        Print();
        EXPECT_EQ(Paper.Find(test.Last).Frame.Right, Paper.X(0) + test.Right) << &test - cases;
        EXPECT_EQ(Paper.Texts.back().Frame.Right, Paper.X(0) + test.Right) << &test - cases;
    }
}

TEST_F(ZoneListing, MarksStandUnderTheirHeadings) {
    constexpr int kConventional = kConventionalFormat;
    // The low three bits of the first option byte are the second power: 4 prints LH, 1 LM, 5 L, 0
    // H and 7 nothing. The bits 0x3000 of the channel word are the busy lockout, with 0x1000 as B,
    // 0x2000 as C and 0x3000 as I. In the second option byte the lower half is the paging code
    // less one, so 0x78 prints 8 + 1 = 9.
    const struct {
        Radio Is;
        int Format;
        std::array<Byte, 4> Options;
        Word ChannelWord;
        Byte Flags;
        const char* Marks;
    } cases[] = {
        {Radio::Mobile,
         kLtrFormat,
         {0x2C, 0x00, 0x40, 0x20},
         0,
         0x02,
         "TX Inhibit=V Scan Memory=U Encryption=V (by user)=V 2nd TX Power=LH Flat AF=F"},
        {Radio::EarlyMobile,
         kLtrFormat,
         {0x41, 0x90, 0x80, 0x18},
         0x4000,
         0x10,
         "Timer=V Compander=V Scan Memory=D Call Alert=V ANI=V (Fixed)=V 2nd TX Power=LM Flat AF=N Paging Function=V"},
        {Radio::EarlyPortable, kLtrFormat, {0x0D, 0x00, 0x80, 0x80}, 0, 0x12, "Scan Memory=V 2nd TX Power=L RX save=V"},
        {Radio::Mobile,
         kConventional,
         {0x87, 0x78, 0x00, 0x80},
         0xA000,
         0,
         "Monitor=V Busy Lockout=C ANI Monitor=V Flat AF=N Paging=9 PROX=V"},
        {Radio::EarlyMobile,
         kConventional,
         {0x20, 0x00, 0x00, 0x80},
         0x5000,
         0,
         "TX Inhibit=V Timeout Timer=V Busy Lockout=B 2nd TX Power=H Flat AF=N Paging=S"},
        {Radio::Portable, kConventional, {0x17, 0x1F, 0xC0, 0x80}, 0x3000, 0, "Busy Lockout=I Encryption=V Paging=0"},
        {Radio::EarlyPortable, kConventional, {0x07, 0x10, 0x40, 0x00}, 0, 0, "Paging=1 TX save=V"},
    };
    for (const auto& test : cases) {
        Prepare(test.Is, test.Format);
        Group = {.OptionBytes = test.Options, .ChannelWord = test.ChannelWord, .GroupFlags = test.Flags};
        Print();
        EXPECT_EQ(Marks(test.Format == kLtrFormat ? "TX Inhibit" : "Monitor"), test.Marks);
    }
}

// The repeaters take the lines 20 to 39, the group heading 42 to 48.
TEST_F(ZoneListing, BreaksThePageOnlyBeforeWhatDoesNotFit) {
    Prepare(Radio::Mobile, kLtrFormat);
    ProgramLtrZone(Model, 2);

    Print(Paper.Y(39));
    EXPECT_EQ(Paper.Line(38).at(0), "19");
    EXPECT_EQ(Paper.Line(0, 1).at(0), "20");

    Print(Paper.Y(50) - 1);
    EXPECT_THAT(Paper.Line(42), IsEmpty());
    EXPECT_THAT(Paper.Line(0, 1), ElementsAre("Group Setting"));

    // Now the heading and the first group fit. The next group goes over without a second heading.
    Print(Paper.Y(50));
    EXPECT_EQ(Paper.Line(49).at(0), "GRP.  16");
    EXPECT_EQ(Paper.Line(0, 1).at(0), "GRP.  17");
    EXPECT_EQ(Paper.Count("Group Setting"), 1);

    Print(Paper.Y(52));
    EXPECT_EQ(Paper.Line(0, 1).at(0), "GRP.  18");

    Print(Paper.Y(53)); // the last group fills the page
    EXPECT_EQ(Paper.Pages, 1);

    // With no zone on, not even an empty page is printed.
    Model.ZoneFlags = {};
    Print();
    EXPECT_EQ(Paper.Pages, 0);
}

TEST_F(ZoneListing, PrintsEveryItemOfAFullRadioOnceOnShortPages) {
    for (const int variant : {0, 2}) {
        Data = MakeFullRadio(kVariants[variant]);
        // A tag of its own for each group shows one that is lost or printed twice at a page break.
        for (int group = 0; group < kGroupCount; ++group)
            Model.Groups[group].Tag = MakeRadioText(fmt::format("TAG{:05}", group));
        Print(Paper.Y(30));

        // The formats alternate, and at this height an LTR zone takes two pages and a conventional
        // one a single page.
        EXPECT_EQ(Paper.Pages, 16 * 2 + 16);
        // Zone index 1 starts on page 1 + 1 = 2, behind the two pages of the first zone, and index
        // 2 on page 2 + 1 = 3.
        for (int zone = 0; zone < kZoneCount; ++zone)
            ASSERT_EQ(Paper.Find(fmt::format("Zone No. {:03}", zone + 1)).At, Paper.At(0, 0, zone + (zone + 1) / 2));
        for (int group = 0; group < kGroupCount; ++group)
            ASSERT_EQ(Paper.Count(fmt::format("TAG{:05}", group)), 1) << group;
        EXPECT_EQ(Paper.Count("Wide") + Paper.Count("Narrow"), 16 * kRepeaterSlots);
        for (const PrintedText& text : Paper.Texts)
            ASSERT_LE(text.Frame.Bottom, Paper.Layout.PageHeight) << text.Text;
    }
}

} // namespace
} // namespace tl58
