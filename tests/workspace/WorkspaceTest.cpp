/*
 * Saves, loads and configures a Workspace against real files in a temporary folder, and compares
 * the bytes on disk, the messages and the state in memory. Each test puts its files in place
 * first, since relative names resolve in that folder. ScriptedDesktop hands out chosen file names
 * in order and gathers messages; TakeMessages empties that list, while a test that reads
 * Desk.Messages sees all since it was last emptied. Failures are as important here as successes:
 * most tests check what stays unchanged after one.
 */
#include "workspace/Workspace.h"

#include "platform/Files.h"
#include "support/FullRadio.h"
#include "support/Hex.h"
#include "support/ScriptedDesktop.h"
#include "workspace/DataFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

namespace tl58 {
namespace {

QStringList Problem(const QString& verb, const QString& path) {
    return {"Problem " + verb + " file\n    " + path + "\n\n   Press any key"};
}

// Runs `action` with a disk that is full once a file has `room` bytes.
void WithFullDisk(rlim_t room, const std::function<void()>& action) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Lowers just the soft limit; the hard one stays, so an ordinary process may raise the limit
    // again afterwards. It holds for the whole process, hence the narrow scope around `action`.
    const rlimit full{room, before.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the program can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    action();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
}

// Runs in an empty working directory.
class WorkspaceFiles : public testing::Test {
protected:
    WorkspaceFiles() { QDir::setCurrent(m_folder.path()); }
    // Leaves the folder before m_folder, destroyed after this body, removes it.
    ~WorkspaceFiles() override { QDir::setCurrent(m_before); }

    static void Put(const QString& path, ConstBytes contents) {
        // Names such as Data/DEFAULTU.TLM need their folder first.
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(ReplaceFile(path, contents));
    }
    // An unreadable file counts as empty, so a comparison fails instead of the test crashing.
    static FileBytes Contents(const QString& path) { return ReadFile(path).value_or(FileBytes{}); }
    // Hidden files are included so that a leftover temporary with a dotted name shows up too.
    static QStringList Listing() { return QDir().entryList(QDir::Files | QDir::Hidden); }
    QStringList TakeMessages() { return std::exchange(Desk.Messages, {}); }
    std::string FirstTag() const { return ToString(Work.Data().ChannelGroupModel.Groups[0].Tag); }

    // A default file whose first group tag, at 0xC88, is DISPATCH. FirstTag then tells whether the
    // data came from a file put here by the test.
    static FileBytes Tagged(const Variant& variant) {
        FileBytes file = MakeDefaultFile(variant);
        CopyBytes(MakeRadioText("DISPATCH"), Bytes(file).subspan(0xC88));
        return file;
    }

    // Declared before Work, which is built on it and must be destroyed first.
    ScriptedDesktop Desk;
    Workspace Work{Desk};

private:
    QString m_before = QDir::currentPath();
    QTemporaryDir m_folder;
};

TEST_F(WorkspaceFiles, SaveReplacesALongerFileExactly) {
    const RadioData full = MakeFullRadio(kVariants[3]);
    // Longer than the 32896 bytes of a data file, so a save that overwrote without truncating
    // would leave a tail of 0x55.
    Put("FLEET.TLP", FileBytes(40000, 0x55));
    Work.Edit() = full;
    ASSERT_TRUE(Work.SaveDataFile("FLEET.TLP"));
    EXPECT_TRUE(SameBytes(Contents("FLEET.TLP"), EncodeDataFile(full)));
    EXPECT_FALSE(Work.DataModified());
    EXPECT_EQ(Work.CurrentFileName(), "FLEET.TLP");
}

TEST_F(WorkspaceFiles, FailedSaveLeavesFileAndDataAsTheyWere) {
    const FileBytes old = Tagged(kVariants[0]);
    Put("OLD.TLM", old);
    Work.Edit().CommonSection.OptionsBA = 0x10; // a bit that a save clears

    // Fails at the first byte, midway, and one byte short of the full 32896.
    for (const rlim_t room : {0, 20000, 32895}) {
        WithFullDisk(room, [&] { EXPECT_FALSE(Work.SaveDataFile("OLD.TLM")) << room; });
        EXPECT_EQ(TakeMessages(), Problem("Saving", "OLD.TLM"));
    }
    EXPECT_FALSE(Work.SaveDataFile("NOWHERE/NEW.TLM"));
    EXPECT_EQ(TakeMessages(), Problem("Saving", "NOWHERE/NEW.TLM"));

    // Now the data itself is refused, with another message, whether or not the target exists.
    // NEW.TLM must not appear in the listing below.
    Work.Edit().KeySection.KeyCodes[0] = kHomeKey;
    for (const char* path : {"OLD.TLM", "NEW.TLM"}) {
        EXPECT_FALSE(Work.SaveDataFile(path));
        EXPECT_EQ(TakeMessages(), QStringList{"Home System has not been programmed"});
    }

    EXPECT_EQ(Listing(), QStringList{"OLD.TLM"});
    EXPECT_TRUE(SameBytes(Contents("OLD.TLM"), old));
    // Still set, so a failed save has not left its own clearing of the bit in the edited data.
    EXPECT_EQ(Work.Data().CommonSection.OptionsBA, 0x10);
    EXPECT_TRUE(Work.DataModified());
    EXPECT_EQ(Work.CurrentFileName(), "");
}

TEST_F(WorkspaceFiles, FailedLoadGivesItsMessageAndChangesNothing) {
    Put("GOOD.TLP", Tagged(kVariants[2]));
    Put("SHORT.TLM", ConstBytes(MakeDefaultFile(kVariants[0])).first(0x5C80));
    Put("ZEROS.TLM", FileBytes(kDataFileSize));
    ASSERT_TRUE(Work.LoadDataFile("GOOD.TLP"));
    // Goes through Edit without changing anything; the data is expected to count as modified at
    // the end.
    const FileBytes before = EncodeDataFile(Work.Edit());
    // Connected after the good load, so that only the failing loads could trigger it.
    QObject::connect(&Work, &Workspace::DataReplaced, [] { ADD_FAILURE(); });

    for (const char* path : {"MISSING.TLM", "SHORT.TLM", "ZEROS.TLM"})
        EXPECT_FALSE(Work.LoadDataFile(path));
    // One message for each path, in order: missing, cut to 23680 bytes, and full length but all
    // zeros.
    EXPECT_EQ(Desk.Messages, Problem("opening", "MISSING.TLM") << "Problem reading from file"
                                                               << "Hardware configuration mismatched!");
    EXPECT_EQ(Desk.Beeps, 1);
    EXPECT_TRUE(SameBytes(EncodeDataFile(Work.Data()), before));
    EXPECT_EQ(FirstTag(), "DISPATCH");
    EXPECT_TRUE(Work.DataModified());
    EXPECT_EQ(Work.CurrentFileName(), "GOOD.TLP");
}

TEST_F(WorkspaceFiles, StartUpRenamesTheGroupsOfTheDefaultFileOnly) {
    Put("Data/DEFAULTU.TLM", Tagged(kVariants[0]));
    Put("FLEET.TLM", Tagged(kVariants[1]));
    Work.LoadDefaultData("FLEET.TLM");
    EXPECT_EQ(FirstTag(), "DISPATCH");
    // With no name given, the default file is read from Data, and its DISPATCH gives way to
    // GROUP001. FLEET.TLM, named explicitly, kept its tag.
    Work.LoadDefaultData({});
    EXPECT_EQ(FirstTag(), "GROUP001");
    EXPECT_EQ(Work.CurrentFileName(), "Data/DEFAULTU.TLM");

    Work.LoadDefaultData("MISSING.TLM");
    EXPECT_EQ(Desk.Messages, Problem("opening", "MISSING.TLM"));
    EXPECT_EQ(Work.CurrentFileName(), "<NONE>");
    EXPECT_TRUE(SameBytes(EncodeDataFile(Work.Data()), MakeDefaultFile(kVariants[0])));
}

TEST_F(WorkspaceFiles, DefaultFilesComeFromHereThenFromBesideTheProgramThenFromWithin) {
    // Nothing is in the working directory yet, so these paths lead beside the program. A missing
    // file would read as empty and fail here.
    for (const Variant& variant : kVariants)
        EXPECT_TRUE(SameBytes(Contents(DefaultFilePath(variant)), MakeDefaultFile(variant))) << variant.Name;

    Put("Data/DEFAULTU.TLP", Tagged(kVariants[2]));
    Work.ChangeModel(kVariants[2]);
    EXPECT_EQ(FirstTag(), "DISPATCH");
    EXPECT_EQ(Work.Data().PowerOnMessageSection.DefaultSplit, FromMHz(5));
    EXPECT_EQ(TakeMessages(), QStringList{});

    // Of no use: too short, and the other model's.
    for (const FileBytes& file : {FileBytes(10), Tagged(kVariants[3])}) {
        Put("Data/DEFAULTV.TLM", file);
        Work.ChangeModel(kVariants[1]);
        EXPECT_EQ(TakeMessages().size(), 1);
        EXPECT_TRUE(SameBytes(EncodeDataFile(Work.Data()), MakeDefaultFile(kVariants[1])));
    }
}

TEST_F(WorkspaceFiles, ChosenNamesMustFitTheModel) {
    Desk.FileNames = {"radio.v2/car", "car.tlp", "car.TLM", "car.tlm", "car.txt"};
    // The dot in the folder name is no extension, so .TLP is still added.
    EXPECT_EQ(ChooseDataFileToSave(Desk, kPortableProfile), "radio.v2/car.TLP");
    EXPECT_EQ(ChooseDataFileToSave(Desk, kPortableProfile), "car.tlp");
    EXPECT_EQ(ChooseDataFileToSave(Desk, kPortableProfile), std::nullopt);
    EXPECT_EQ(ChooseDataFileToOpen(Desk), "car.tlm");
    EXPECT_EQ(ChooseDataFileToOpen(Desk), std::nullopt);
    // The five names are used up, so this call is a cancel and adds no message.
    EXPECT_EQ(ChooseDataFileToOpen(Desk), std::nullopt) << "cancelled";
    EXPECT_EQ(Desk.Messages, Problem("opening", "car.TLM") + Problem("opening", "car.txt"));
}

TEST_F(WorkspaceFiles, MainConfigurationFileIsCreatedShortAndThenGrows) {
    Work.ReadConfig();
    Work.SaveComPort(2);
    // 36 bytes at first, with the port as a low-byte-first word in front; the second save brings
    // the file to 56.
    EXPECT_EQ(Contents("TL58.CFG"), FromHex("02 00 00 00 00 00 00 00 00 00 00 00 00 00 08 00 "
                                            "FF 00 FF 00 FF 00 FF 00 FF 00 FF 00 FF 00 FF 00 FF 00 FF 00"));
    Work.SaveComPort(15);
    EXPECT_EQ(Contents("TL58.CFG").size(), 56);
    EXPECT_EQ(Listing(), QStringList{"TL58.CFG"});
}

TEST_F(WorkspaceFiles, EachConfigurationFileKeepsItsOwnLimits) {
    FileBytes mobile(56, 0x11);
    Put("TL58.CFG", mobile);
    Put("RZ36.CFG", FileBytes(56, 0x22));
    Put("KW492.CFG", FromHex("01 00 01 00 3F 00 00 DC 01 00"));
    Work.ReadConfig();
    Work.SaveComPort(3);
    // The first word takes the port and the second turns from 0x1111 to 1; the other 52 bytes must
    // survive.
    Poke(mobile, 0, "03 00 01 00");
    EXPECT_EQ(Contents("TL58.CFG"), mobile);
    EXPECT_EQ(Contents("KW492.CFG"), FromHex("03 00 01 00 3F 00 00 DC 01 00"));
    // Only RZ36.CFG is filled with 0x22, so the portable limits come from there.
    EXPECT_EQ(Work.PortableConfig.AlignLimitA[4], 0x2222);
    EXPECT_EQ(TakeMessages(), QStringList{});

    // Too little for the 56 bytes of TL58.CFG, but enough for the 10 of KW492.CFG, hence a single
    // message. The old file survives, while the port in memory is already 4.
    WithFullDisk(20, [&] { Work.SaveComPort(4); });
    EXPECT_EQ(TakeMessages(), Problem("Saving", "TL58.CFG"));
    EXPECT_EQ(Contents("TL58.CFG"), mobile);
    EXPECT_EQ(Work.MobileConfig.ComPort, 4);
}

} // namespace
} // namespace tl58
