/*
 * Fills in the DTMF and ANI form as a user would and checks the saved bytes as well as what the
 * form shows afterwards. Cells are named by group and row, and a trailing > selects the next cell
 * of the same row. Open comes after a change to the data, so that the form starts from it.
 */
#include "pages/options/DtmfAniPage.h"

#include "support/FormPageFixture.h"

namespace tl58 {
namespace {

using DtmfAniPageTest = FormPageFixture<CDtmfAniPage>;

TEST_F(DtmfAniPageTest, LocationZeroIsTheLastDialMemory) {
    for (const int variant : {0, 2}) {
        Work.Replace(MakeDefaultData(kVariants[variant]), {});
        const FormDriver user = Open();
        EXPECT_EQ(user.Text("Individual Dial Memory setting/Location #0"), "DIAL   0");
        // The name is stored in capitals and padded with blanks. The hyphen is not taken and the
        // backspace removes the c, which leaves "A B".
        user.Type("Individual Dial Memory setting/Location #0", "a b-c\b");
        user.Type("Individual Dial Memory setting/Location #0>", "123");
        user.Type("Individual Dial Memory setting/Location #1>", "0123456789abcd*#");
        user.Type("ANI Setting/ANI Code", "*#");
        EXPECT_EQ(Saved(0x22A, 8), (FileBytes{'A', ' ', 'B', ' ', ' ', ' ', ' ', ' '}));
        // Location 0 is at 0x1DA, nine entries of eight bytes after location 1 at 0x192.
        EXPECT_EQ(Saved(0x1DA, 8), (FileBytes{0x31, 0x23, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(Saved(0x192, 8), (FileBytes{0xF0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE}));
        EXPECT_EQ(Saved(0x182, 8), (FileBytes{0x2E, 0xF0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(user.Text("Individual Dial Memory setting/Location #0>"), "123");
    }
}

TEST_F(DtmfAniPageTest, APagingCodeIsEditedOnlyWhileItIsDecoded) {
    const QString code = "Individual Paging code setting/0";
    const QString decoding = code + '>';
    Work.Adjust().DialMemorySection.PagingCodes[9] = 0x0123;
    const FormDriver user = Open();
    EXPECT_FALSE(user.IsEnabled(code));
    user.Pick(decoding, "on");
    EXPECT_EQ(user.Text(code), "123");
    EXPECT_EQ(user.TabThrough(decoding).first(2), (QStringList{decoding, code}));

    user.Type(code, "7*e");
    EXPECT_EQ(Saved(0x244, 2), (FileBytes{0x27, 0xFF}));
    user.Pick(decoding, "off");
    // Switching off clears the 0x20 and keeps the 7, so the code is hidden but not lost.
    EXPECT_EQ(Saved(0x244, 2), (FileBytes{0x07, 0xFF}));
    EXPECT_EQ(user.Text(code), "   ");
    EXPECT_FALSE(user.IsEnabled(code));
}

TEST_F(DtmfAniPageTest, ThePauseCodeIsOneDigit) {
    const char* cell = "Global seting/DTMF pause character code";
    const FormDriver user = Open();
    EXPECT_EQ(user.Text(cell), "d");
    user.Type(cell, "*1");
    // The digit is the lower half byte, E for *, and the A above it has to survive. The second key
    // finds no room.
    EXPECT_EQ(Saved(0x180), FileBytes{0xAE});
    EXPECT_EQ(Open().Text(cell), "*");
    Open().Type(cell, "\b");
    EXPECT_EQ(Saved(0x180), FileBytes{0xA0});
}

TEST_F(DtmfAniPageTest, SomeRadiosHaveNoChoiceOfKeypad) {
    const char* cell = "Global seting/DTMF KeyPad";
    Common().OptionsFB = 0x08;
    EXPECT_FALSE(Open().IsEnabled(cell));
    Work.Adjust().ChannelGroupModel.TypeWord = 0x0C00;
    EXPECT_TRUE(Open().IsEnabled(cell));

    Work.Replace(MakeDefaultData(kVariants[2]), {});
    EXPECT_FALSE(Open().IsEnabled(cell));
    Common().FamilyCode = 0x10;
    EXPECT_TRUE(Open().IsEnabled(cell));
}

} // namespace
} // namespace tl58
