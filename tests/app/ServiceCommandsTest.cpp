/*
 * Drives the ROM editor, alignment, recover and convert commands through the main window. Radio
 * memory, file names and answers are set up in Bench and Desk first, and a DialogUser has to exist
 * before the command whose dialogs it works. The checks then read the data in Work, the radio
 * memory and the saved files.
 */
#include "controls/flat/FlatButtons.h"
#include "platform/Files.h"
#include "service/RomEditDialog.h"
#include "support/DialogUser.h"
#include "support/MainWindowFixture.h"

#include <QLineEdit>
#include <QSlider>

namespace tl58 {
namespace {

class ServiceCommandsTest : public MainWindowFixture {
protected:
    // Takes the first editor among the window's children, so the shortcut must have opened one:
    // at(0) has no fallback for an empty list.
    CRomEditDialog& OpenRomEditor() {
        QTest::keyClick(&*Window, Qt::Key_F9, Qt::ShiftModifier);
        return *Window->findChildren<CRomEditDialog*>().at(0);
    }

    // The block has to be shown before the lookup, since cells are counted within a block. Address
    // 0xC83 is 3203, which gives block 25 and cell 3.
    static QLineEdit& Cell(CRomEditDialog& editor, int address) {
        editor.ShowBlock(address / 128);
        return *editor.findChildren<QLineEdit*>().at(address % 128);
    }

    // Selecting all makes the digits replace the old byte. Clearing the modified flag afterwards
    // leaves the field looking untouched.
    static void Type(CRomEditDialog& editor, int address, const char* digits) {
        QLineEdit& cell = Cell(editor, address);
        cell.selectAll();
        QTest::keyClicks(&cell, digits);
        cell.setModified(false);
    }
};

TEST_F(ServiceCommandsTest, TheRomEditorNeedsTheCompanionFileAndOpensOnce) {
    Start();
    QTest::keyClick(&*Window, Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(Desk.Messages, QStringList{"ROM Editor can't be carried out\n"});
    Work.MobileConfig.HasServiceConfig = true;
    CRomEditDialog& editor = OpenRomEditor();
    Activate();
    OpenRomEditor();
    EXPECT_EQ(Window->findChildren<CRomEditDialog*>().size(), 1);
    // These are neighbours in block 1, cells 111 and 112, so the limit between editable and locked
    // bytes is pinned exactly.
    EXPECT_TRUE(Cell(editor, 0xEF).isEnabled());
    EXPECT_FALSE(Cell(editor, 0xF0).isEnabled());
}

TEST_F(ServiceCommandsTest, AHexEditReachesRadioFileAndPagesAsTyped) {
    Work.MobileConfig.HasServiceConfig = Work.PortableConfig.HasServiceConfig = true;
    const DialogUser user({"Start", "OK"});
    for (const Variant& variant : {kVariants[0], kVariants[2]}) {
        Start();
        Work.ChangeModel(variant);
        Bench.Radio.Memory = MakeDefaultFile(variant);
        Work.Edit().CommonSection.BeepLevel = 0xA0;
        CRomEditDialog& editor = OpenRomEditor();
        EXPECT_EQ(Cell(editor, 0xDF).text(), "A0");

        Type(editor, 0xC83, "04"); // a bit that encoding would clear
        // 0x51 is ASCII Q and lands on the first letter of the first zone name. The decoded data
        // must follow at once, before anything is sent or saved.
        Type(editor, 0x308, "51");
        EXPECT_EQ(ToString(Work.Data().ChannelGroupModel.ZoneNames[0]), "QONE  01");
        Type(editor, Work.Data().Profile().IdentityAddress + 2, "77");

        // Radio and file must both get the typed image itself, not one encoded afresh from the
        // decoded fields.
        VisibleButton(editor, "Send")->click();
        EXPECT_EQ(Bench.Radio.Memory[0x308], 0x51);
        EXPECT_EQ(Bench.Radio.Memory[0xC83], 0x04);
        Desk.FileNames = {"raw"};
        VisibleButton(editor, "Save File")->click();
        const FileBytes file = ReadFile(Work.CurrentFileName()).value();
        EXPECT_EQ(file[0xC83], 0x04);
        EXPECT_EQ(file[Work.Data().Profile().IdentityAddress + 2], 0x77);
    }
}

TEST_F(ServiceCommandsTest, TheRomEditorTakesOverPageEditsMadeWhileItWasTheActiveWindow) {
    Work.MobileConfig.HasServiceConfig = true;
    Start();
    CRomEditDialog& editor = OpenRomEditor();
    Work.Edit().CommonSection.BeepLevel = 0xA0;
    Desk.FileNames = {"raw"};
    VisibleButton(editor, "Save File")->click();
    EXPECT_EQ(ReadFile("raw.TLM").value()[0xDF], 0xA0);

    // The image saved above holds 0xA0 for this level. Typing elsewhere must take in the newer
    // 0x60 first, or decoding the edited image would bring the old level back.
    Work.Edit().CommonSection.BeepLevel = 0x60;
    Type(editor, 0x308, "51");
    EXPECT_EQ(Work.Data().RadioImage[0x308], 0x51);
    EXPECT_EQ(Work.Data().CommonSection.BeepLevel, 0x60);
}

TEST_F(ServiceCommandsTest, TheRomEditorNeverDiscardsPageEditsThatCannotBeEncoded) {
    Work.MobileConfig.HasServiceConfig = true;
    Start();
    // With this key code the data can't be encoded, so no image matches it. Locked cells and a
    // disabled Send keep an older image from replacing the edit.
    Work.Edit().KeySection.KeyCodes[1] = kEmergencyKey;
    CRomEditDialog& editor = OpenRomEditor();
    EXPECT_FALSE(Cell(editor, 0x308).isEnabled());
    EXPECT_FALSE(VisibleButton(editor, "Send")->isEnabled());
}

TEST_F(ServiceCommandsTest, AlignmentWritesOnlyOnceConfirmedAndLeavesTheDataAlone) {
    Bench.Radio.Memory = MakeDefaultFile(kVariants[2]);
    Start();
    Desk.Answers = {Answer::No, Answer::Yes};
    const DialogUser user({"Start", "Write to Radio", "OK"}, [this](QWidget& dialog, const QString&) {
        // Only a dialog with a slider is acted on, and at that moment nothing may have been
        // written yet.
        if (auto* slider = dialog.findChild<QSlider*>()) {
            EXPECT_EQ(Bench.Writes(), 0U);
            slider->setValue(0x55);
        }
    });
    Command("&Alignment").trigger();
    EXPECT_EQ(Desk.Questions.size(), 2);
    EXPECT_EQ(Bench.Radio.Memory[0x0C], 0x55);
    EXPECT_FALSE(Work.Data().IsPortable);
    EXPECT_FALSE(Work.DataModified());
}

TEST_F(ServiceCommandsTest, RecoverAndConvertAskBeforeTheyReplaceTheData) {
    Start();
    Work.Edit();
    Command("Adjustment Recover").trigger();
    Window->OnFileConvert();
    EXPECT_EQ(Desk.Questions.size(), 2);

    const DialogUser user({"Start", "OK", "Convert a File..."}, [](QWidget& dialog, const QString&) {
        if (auto* serialNumber = dialog.findChild<QLineEdit*>())
            serialNumber->setText("7C123456");
    });
    Desk.Answers = {Answer::No, Answer::Yes};
    Command("Adjustment Recover").trigger();
    EXPECT_EQ(Window->findChild<QLineEdit*>("serialNumber")->text(), "7C123456");

    ASSERT_TRUE(ReplaceFile("car.TLM", MakeDefaultFile(kVariants[0])));
    // Names are used in order: the file to convert, then the result, which is saved with the
    // extension .TLP.
    Desk.FileNames = {"car.TLM", "hand"};
    Window->OnFileConvert();
    EXPECT_EQ(ReadFile("hand.TLP").value()[0x20], 0xB9);
    EXPECT_FALSE(Command("&Mobile Special").isEnabled());
}

TEST_F(ServiceCommandsTest, RecoverRebuildsFromTheSourceClickedLast) {
    Start();
    RadioData chosen = MakeDefaultData(kVariants[0]);
    chosen.ChannelGroupModel.ZoneNames[0] = MakeRadioText("CHOSEN");
    ASSERT_EQ(PackImage(chosen), std::nullopt);
    ASSERT_TRUE(ReplaceFile("chosen.TLM", EncodeDataFile(chosen)));
    Desk.FileNames = {"chosen.TLM"};
    Desk.Answers = {Answer::Yes};

    bool clicked = false;
    const DialogUser user({"Start", "OK"}, [&](QWidget& dialog, const QString& button) {
        // The exchange is evaluated just for Start, so the first Start runs the body and later
        // ones return at once. A failed ASSERT below leaves the lambda, not the test.
        if (button != "Start" || std::exchange(clicked, true))
            return;
        const auto sources = dialog.findChildren<CFlatRadioButton*>();
        ASSERT_EQ(sources.size(), 3);
        const auto expectOnly = [&](int checked) {
            for (int index = 0; index < 3; ++index)
                EXPECT_EQ(sources[index]->isChecked(), index == checked) << index << " with " << checked;
        };
        // The order includes a repeated click, which must keep the button checked. The arrow keys
        // then go from 2 to 1 and back, so the file source is the one left chosen.
        for (const int index : {2, 1, 1, 0, 2}) {
            QTest::mouseClick(sources[index], Qt::LeftButton);
            expectOnly(index);
        }
        QTest::keyClick(sources[2], Qt::Key_Up);
        expectOnly(1);
        QTest::keyClick(sources[1], Qt::Key_Down);
        expectOnly(2);
        dialog.findChild<QLineEdit*>()->setText("7C123456");
    });
    Command("Adjustment Recover").trigger();
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(Desk.FileNames.empty()) << "the file was never asked for";
    EXPECT_EQ(ToString(Work.Data().ChannelGroupModel.ZoneNames[0]), "CHOSEN  ");
}

} // namespace
} // namespace tl58
