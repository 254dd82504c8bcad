// Every plain list of the Global and DTMF ANI tabs, against a map of the radio's header that is written by hand.

#include "pages/global/GlobalPages.h"
#include "pages/options/DtmfAniPage.h"
#include "support/FormDriver.h"
#include "support/SavedFile.h"
#include "support/ScriptedDesktop.h"
#include "workspace/Workspace.h"

#include <QHBoxLayout>
#include <gtest/gtest.h>

namespace tl58 {
namespace {

// Names the kind of radio that has a row; on the other kind the row has to be absent or disabled.
enum Radios { Both, Mobile, Portable };

// One list control and the place of its value. Address is the byte's offset in the saved file, and
// Place gives the highest and lowest bit within that byte, so {3, 1} is a three-bit field. If
// Codes is filled it needs ItemCount entries, because the test indexes it by item.
struct Setting {
    const char* Cell;
    int Address;
    Bits Place;
    int ItemCount;
    Radios Of = Both;
    std::vector<int> Codes; // in list order; 0, 1, ... if empty
};

const std::vector<int> kWatchTimes{7, 10, 15, 20, 25, 30, 35, 40, 50};

// Two rows may name the same bits: Scan Beep and PROX Beep each stand in two boxes. The two Key
// Holding Time rows are separate settings, at 0xD1 and 0xCD. The Cell strings go to the driver as
// written, so odd spellings and extra spaces have to stay.
const Setting kSettings[] = {
    {"Display/Zone./Grp. Tagging", 0xB6, {3, 1}, 4, Mobile, {0, 2, 4, 6}},
    {"Display/Back Light", 0xB6, {6, 6}, 2, Mobile},
    {"Display/Back Light Dimmer", 0xF4, {1, 0}, 4, Mobile},
    {"Display/LCD contrast", 0x2B, {7, 4}, 16, Mobile},
    {"Audible Sounds/Microphone Sens.", 0xDE, {7, 0}, 7, Mobile, {0xFD, 0xA0, 0x71, 0x50, 0x39, 0x28, 0x19}},
    {"Audible Sounds/Beep Level", 0xDF, {7, 0}, 3, Mobile, {0x20, 0x40, 0xA0}},
    {"Audible Sounds/Scan Beep", 0xD1, {2, 2}, 2},
    {"Audible Sounds/Power on Tone", 0xB9, {4, 4}, 2},
    {"Audible Sounds/Controls Tones", 0xB9, {3, 3}, 2},
    {"Audible Sounds/PROX Beep", 0xCA, {3, 3}, 2},
    {"Power saving/RX save mode", 0xBA, {2, 0}, 8, Portable},
    {"Power saving/Low Battery Alert", 0xCC, {1, 1}, 2, Portable},
    {"Microphone Hook Function/Off Hook Scan", 0xB9, {7, 7}, 2, Mobile},
    {"Microphone Hook Function/Off Hook Monitor", 0xB9, {6, 6}, 2, Mobile},
    {"Microphone Hook Function/Off Hook Horn", 0xB9, {5, 5}, 2, Mobile},
    {"Scan Function/Zone Scan", 0xF6, {5, 5}, 2, Mobile},
    {"Scan Function/Dual Watch Time A", 0xB8, {7, 0}, 9, Both, kWatchTimes},
    {"Scan Function/Dual Watch Time B", 0xBB, {7, 0}, 9, Both, kWatchTimes},
    {"Scan Function/Scan Resume Time1(RX)", 0xB7, {3, 0}, 16},
    {"Scan Function/Scan Resume Time2(TX)", 0xB7, {7, 4}, 16},
    {"Scan Function/Home Grp Scan", 0xB6, {5, 5}, 2},
    {"Scan Function/Scan Beep", 0xD1, {2, 2}, 2},
    {"Scan Function/Revert Group", 0xD0, {4, 3}, 3, Both, {0, 1, 3}},
    {"Scan Function/Talk Back", 0xB6, {4, 4}, 2},
    {"Scan Function/Scan Display", 0x2C0, {7, 7}, 2, Mobile},
    {"Handheld/Rotary Switch mode", 0xB6, {7, 7}, 2, Portable},

    {"Emergency/Lock Out", 0xD1, {5, 5}, 2},
    {"Emergency/Tx Time", 0xCE, {3, 0}, 16},
    {"Emergency/Rx Time", 0xCE, {7, 4}, 16},
    {"Emergency/EMRG. AF Mute", 0xCF, {6, 6}, 2},
    {"Emergency/Display", 0x2C1, {4, 4}, 2, Mobile},
    {"Emergency/LCD", 0xCF, {5, 5}, 2},
    {"Emergency/LED", 0xCF, {4, 4}, 2},
    {"Emergency/LED Blink", 0x2F5, {6, 4}, 5, Mobile, {0, 4, 5, 6, 7}},
    {"Emergency/LED Color", 0x2F5, {2, 1}, 3, Mobile, {2, 1, 3}},
    {"Emergency/Key Inhibit", 0x2C1, {5, 5}, 2, Mobile},
    {"Emergency/Silent mode", 0x2F5, {7, 7}, 2, Mobile},
    {"Emergency/Emergency Time", 0xCF, {3, 0}, 16},
    {"Emergency/Key Holding Time", 0xD1, {7, 6}, 4},
    {"Power On Status/", 0xD0, {7, 5}, 2, Mobile},
    {"Power On Status/Receiver Status", 0xD0, {7, 5}, 2, Portable},
    {"Transmission guard/T.O.T Penalty Time", 0xC8, {3, 2}, 4},
    {"Transmission guard/T.O.T Release Time", 0xC8, {1, 0}, 4},
    {"PROX Option/PROX Beep", 0xCA, {3, 3}, 2},
    {"PROX Option/PROX Tx Time", 0xCA, {2, 2}, 2},
    {"PROX Option/PROX mode", 0x2C1, {1, 0}, 3, Mobile},
    {"Radio Advanced Setting/Key Holding Time", 0xCD, {3, 2}, 4, Portable},
    {"Radio Advanced Setting/SQL. Level Offset", 0x2B, {3, 0}, 13},
    {"Radio Advanced Setting/Clone", 0xCD, {0, 0}, 2},
    {"Radio Advanced Setting/Data Mode", 0xE9, {6, 5}, 2, Mobile, {1, 2}},
    {"Radio Advanced Setting/PTT Interlock", 0xCC, {2, 2}, 2},

    {"Global seting/DTMF Monitor", 0xD1, {0, 0}, 2},
    {"Global seting/DTMF pause character ", 0x180, {7, 7}, 2},
    {"Global seting/Pause Time", 0x180, {6, 4}, 8},
    {"Global seting/DTMF Speed", 0x181, {4, 4}, 2},
    {"Global seting/DTMF KeyPad", 0x181, {5, 5}, 2, Mobile},
    {"Paging Parameter setting Menu/Calling times", 0x181, {1, 0}, 4},
    {"ANI Setting/ANI Transmission", 0xCA, {0, 0}, 2},
    {"ANI Setting/ANI  Speed", 0xD4, {7, 6}, 4},
    {"ANI Setting/1st digit Delay", 0xD5, {6, 4}, 2, Both, {3, 4}},
};

// The three tabs side by side. The parameter says whether the radio is a portable.
class SettingsRowsTest : public testing::TestWithParam<bool> {
protected:
    SettingsRowsTest() {
        RadioData data = MakeDefaultData(VariantOf(GetParam(), true));
        data.KeySection.KeyCodes.fill(kNoKey);
        data.CommonSection.Home = {0, 0};
        data.CommonSection.OptionsFB = 0;
        Work.Replace(data, {});
        Pages = {new CGlobal1Page(Work), new CGlobal2Page(Work), new CDtmfAniPage(Work)};
        auto* layout = new QHBoxLayout(&Window);
        // Adding a page to the layout makes Window its parent and owner; the plain pointers in
        // Pages delete nothing.
        for (CScrollPage* page : Pages)
            layout->addWidget(page);
    }

    // Decodes the bytes into the workspace and refills the pages, which stay the same objects for
    // the whole test. The data then counts as unmodified, so the next DataModified check sees just
    // the next pick.
    void Load(const FileBytes& file) {
        Work.Replace(Loaded(file), {});
        for (CScrollPage* page : Pages)
            page->FillControls();
    }

    // The order of these members matters: they are destroyed from the last to the first, so Window
    // deletes its pages while the Work they refer to still exists, and Work goes before Desk.
    ScriptedDesktop Desk;
    Workspace Work{Desk};
    QWidget Window;
    std::vector<CScrollPage*> Pages;
};

// Applies each pick to a hand-kept copy of the file as well and compares the whole files, so a
// pick that touches a foreign bit fails just like one that misses its own.
TEST_P(SettingsRowsTest, EachItemChangesOnlyItsOwnBitsAndSurvivesSaveAndLoad) {
    const FormDriver user(Window);
    for (const Setting& setting : kSettings) {
        SCOPED_TRACE(setting.Cell);
        // A portable skips the Mobile rows and a mobile the Portable ones; Both equals neither, so
        // those rows are tested on each radio.
        if (setting.Of == (GetParam() ? Mobile : Portable)) {
            EXPECT_FALSE(user.Has(setting.Cell) && user.IsEnabled(setting.Cell));
            continue;
        }
        const QStringList items = user.Items(setting.Cell);
        ASSERT_EQ(items.size(), setting.ItemCount);
        FileBytes expected = SavedFile(Work.Data());
        for (int item = 0; item < setting.ItemCount; ++item) {
            user.Pick(setting.Cell, items[item]);
            EXPECT_TRUE(Work.DataModified());
            // Item 1 of LED Blink has the code 4, which lands in bits 6 to 4 of byte 0x2F5 as
            // 0x40.
            setting.Place.Set(expected[setting.Address], setting.Codes.empty() ? item : setting.Codes[item]);
            ASSERT_EQ(ChangedBits(expected, SavedFile(Work.Data())), (std::map<int, int>{})) << item;
            Load(expected);
            EXPECT_EQ(user.Text(setting.Cell), items[item]);
        }
    }
}

// 0x1F is 31, which is no watch time, microphone or beep code. In shared bytes the field counts:
// at 0x2B the low four bits give 15, past the 13 squelch items; at 0xE9 bits 6 and 5 give 0, where
// the list has 1 and 2; at 0xD5 bits 6 to 4 give 1, where it has 3 and 4.
TEST_P(SettingsRowsTest, CodesThatNoListOffersShowTheStandardItemAndSurviveTabbingThrough) {
    FileBytes file = SavedFile(Work.Data());
    for (const int address : {0xB8, 0xDE, 0xDF, 0x2B, 0xE9, 0xD5, 0x2F5, 0x8D})
        file[address] = 0x1F;
    Load(file);
    const FileBytes before = SavedFile(Work.Data());

    const FormDriver user(Window);
    // Leaving a control must not store the item it shows in place of an unknown code. The count
    // proves that the walk got through the pages; a walk that stopped early would leave the checks
    // below little to catch.
    EXPECT_GT(user.TabThrough("MODEL/").size(), 80);
    EXPECT_EQ(user.Text("Scan Function/Dual Watch Time A"), "0.7sec");
    EXPECT_EQ(user.Text("Audible Sounds/Microphone Sens."), GetParam() ? "Standard" : "+10db");
    EXPECT_EQ(user.Text("Radio Advanced Setting/SQL. Level Offset"), "9");
    EXPECT_EQ(user.Text("Radio Advanced Setting/Data Mode"), "Disable");
    EXPECT_EQ(user.Text("ANI Setting/1st digit Delay"), "300msec");
    EXPECT_FALSE(Work.DataModified());
    EXPECT_EQ(SavedFile(Work.Data()), before);
}

INSTANTIATE_TEST_SUITE_P(BothRadios, SettingsRowsTest, testing::Bool());

} // namespace
} // namespace tl58
