/*
 * Picks models from the list on the page and follows the result into the workspace, the saved file
 * and the data read back over the simulated cable. The workspace starts with the first variant,
 * and each accepted pick replaces all data by the defaults of the variant picked. Edits made
 * beforehand bring up a question, whose answer has to be queued first.
 */
#include "controls/ScrollPage.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "support/FormDriver.h"
#include "support/MainWindowFixture.h"
#include "support/SavedFile.h"
#include "support/SimulatedCable.h"

namespace tl58 {
namespace {

class ModelChangeTest : public MainWindowFixture {
protected:
    // Made anew on each call, so that it works on the page shown now, even after a model change.
    FormDriver User() { return FormDriver(*Window->Tabs().Page()); }
    void PickModel(int index) {
        Window->Tabs().setEnabled(true); // without waiting for the lock to end
        User().Pick("MODEL/", ToQt(kVariants[index].Name));
    }
};

TEST_F(ModelChangeTest, EachModelIsReachedFromEachOtherThenSavedAndSent) {
    const struct {
        Byte HardwareCode;
        Frequency Channel1;
        const char* File;
    } models[] = {
        {0x61, 45000000, "a.TLM"}, {0x01, 13400000, "a.TLM"}, {0xB9, 45000000, "a.TLP"}, {0x3C, 14600000, "a.TLP"}};
    Start();
    // From the starting model 0, these twelve picks make each change between two of the four
    // models once: 0 to 1, 1 to 0, 0 to 2 and so on, ending with 3 to 0.
    for (const int index : {1, 0, 2, 0, 3, 1, 2, 1, 3, 2, 3, 0}) {
        SCOPED_TRACE(index);
        PickModel(index);
        EXPECT_EQ(User().Text("MODEL/"), ToQt(kVariants[index].Name));
        EXPECT_EQ(User().Has("Option Board/Option Board"), index < 2);
        EXPECT_FALSE(Work.DataModified());

        // The name has no suffix, so the model decides between "a.TLM" and "a.TLP", and models of
        // the same kind overwrite each other's file.
        Desk.FileNames = {"a"};
        Command("&Save File").trigger();
        const FileBytes file = ReadFile(models[index].File).value();
        EXPECT_EQ(file[0x20], models[index].HardwareCode);
        // Equality of the whole file shows that nothing of the previous model is left in it.
        EXPECT_EQ(file, MakeDefaultFile(kVariants[index]));
        const CRfChannel sent = SendAndReadBack(Work.Data()).value().ChannelGroupModel.Channels[0];
        EXPECT_EQ(sent.RxFrequency, models[index].Channel1);
        EXPECT_EQ(sent.TxFrequency, models[index].Channel1);
    }
    EXPECT_EQ(Desk.Messages + Desk.Questions, QStringList());
}

TEST_F(ModelChangeTest, CancelKeepsEverythingAndTheSameModelReloadsItsDefaults) {
    Start();
    User().Pick("Audible Sounds/Beep Level", "High");
    // One answer for each pick: Cancel stops the change to model 3, and No gives up the edit when
    // model 0 is picked again.
    Desk.Answers = {Answer::Cancel, Answer::No};
    PickModel(3);
    EXPECT_EQ(User().Text("MODEL/"), "QM-5600-KS8J-70(UHF)");
    EXPECT_EQ(User().Text("Audible Sounds/Beep Level"), "High");
    EXPECT_TRUE(Work.DataModified());

    PickModel(0);
    EXPECT_EQ(User().Text("Audible Sounds/Beep Level"), "Middle");
    EXPECT_FALSE(Work.DataModified());
}

TEST_F(ModelChangeTest, ALetterPicksNoModel) {
    Start();
    // A list usually jumps to an entry that starts with the typed letter, and the model names
    // shown start with Q. The arrow key must still work.
    QTest::keyClick(&User().Cell("MODEL/"), 'q');
    EXPECT_EQ(Work.Data().ModelIndex(), 0);
    QTest::keyClick(&User().Cell("MODEL/"), Qt::Key_Down);
    EXPECT_EQ(Work.Data().ModelIndex(), 1);
}

TEST_F(ModelChangeTest, ADefaultFileIsMadeToFitAndAnUnusableOneGivesWayToTheBuiltInData) {
    RadioData custom = MakeDefaultData(kVariants[3]);
    custom.CommonSection.BeepLevel = 0xA0;
    custom.ChannelGroupModel.Channels[0].TuneRx(FromMHz(150), custom);
    ASSERT_TRUE(QDir().mkdir("Data"));
    ASSERT_TRUE(ReplaceFile("Data/DEFAULTV.TLP", SavedFile(custom)));
    // Ten bytes are too few for a data file, so this one is refused.
    ASSERT_TRUE(ReplaceFile("Data/DEFAULTV.TLM", FileBytes(10)));
    Start();

    PickModel(3);
    EXPECT_EQ(User().Text("Audible Sounds/Beep Level"), "High");
    // The beep level comes from the file, but the first channel does not: the file has 150 MHz
    // there, and the variant's own frequency replaces it.
    EXPECT_EQ(Work.Data().ChannelGroupModel.Channels[0].RxFrequency, 14600000);

    Work.Edit();
    Desk.Answers = {Answer::No};
    PickModel(1);
    EXPECT_EQ(Desk.Messages.size(), 1);
    EXPECT_FALSE(Work.DataModified());
    EXPECT_TRUE(Work.Data().HasMobileTypeCode());
    // The refused file was the second one picked, so this also shows that nothing of the custom
    // portable data remains.
    EXPECT_EQ(SavedFile(Work.Data()), MakeDefaultFile(kVariants[1]));
}

} // namespace
} // namespace tl58
