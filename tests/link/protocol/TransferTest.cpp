/*
 * Sends radio data to a simulated radio and reads it back, checking the packets, the order of
 * accesses, the resulting memory and what the user is told. A test prepares data and radio memory
 * for one variant, lets the technician run the transfer, and then looks at the radio's log, where
 * R and W carry a word number and r and w a block number two lower than the block's place in the
 * image. The last two sweeps record one undisturbed run, then repeat it from a fresh copy of the
 * bench with Esc or a fault at chosen places.
 */
#include "support/FullRadio.h"
#include "support/SimulatedCable.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tl58 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// From `first` to `last`, upwards or downwards.
Log Span(const char* letter, int first, int last) {
    Log log;
    // The loop ends one step past `last`, so both ends are included: 16 down to 2 gives fifteen
    // entries, and equal ends give one.
    for (int step = first <= last ? 1 : -1; first != last + step; first += step)
        log.push_back(letter + std::to_string(first));
    return log;
}

Log Join(std::initializer_list<Log> pieces) {
    Log log;
    for (const Log& piece : pieces)
        log.insert(log.end(), piece.begin(), piece.end());
    return log;
}

// Nine groups and eleven channels: two group blocks, and three channel blocks on the mobile, two on the portable.
RadioData SmallFleet(const Variant& variant) {
    RadioData data = MakeDefaultData(variant);
    CChannelGroupModel& model = data.ChannelGroupModel;
    model.ZoneGroupCount[0] = 9;
    model.Groups[8].GroupFlags = 1;
    // Index 10 is the eleventh channel. It is copied from the first so that it counts as
    // programmed, and the image is packed afterwards so that it agrees with the model.
    model.Channels[10] = model.Channels[0];
    model.ZoneNames[0] = MakeRadioText("HARBOUR");
    EXPECT_EQ(PackImage(data), std::nullopt);
    return data;
}

struct TransferTest : testing::Test {
    SimulatedCable Bench;
    Technician User{Bench};
    RadioData Data = SmallFleet(kVariants[0]);
    // A reference into the bench, so assigning to it replaces the simulated radio's own contents.
    // It must be declared after `Bench`.
    std::vector<Byte>& Memory = Bench.Radio.Memory;

    // Gives the data and the radio the same variant, which a send needs to get past the hardware
    // check, and starts an empty log, from which writes are counted. Settings, messages and typed
    // answers stay as they were, so a test that loops must reset those itself.
    void Use(int variant) {
        Data = SmallFleet(kVariants[variant]);
        Memory = MakeDefaultFile(kVariants[variant]);
        Bench.Radio.Log.clear();
    }
};

TEST_F(TransferTest, PacketsOnTheWire) {
    const Outcome outcome = User.Transfer([](RadioLink& link) {
        return link.Run([&] {
            link.WriteWord(0x10, 0x1234);
            EXPECT_EQ(link.ReadWord(0x10, kWordWrite), 0x1234);
        });
    });
    EXPECT_EQ(outcome, Outcome::Done);
    // In each packet the second byte counts the bytes after it, and the last is the low byte of
    // the sum of all before it: F1 + 04 + 10 + 12 + 34 is 0x14B, so 4B. Requests and answers share
    // this one list, in the order they crossed the wire.
    EXPECT_THAT(Bench.Wire, ElementsAre(0xF1, 0x04, 0x10, 0x12, 0x34, 0x4B, 0xF1, 0x03, 0x12, 0x34, 0x3A, //
                                        0xF0, 0x02, 0x10, 0x02, 0xF0, 0x03, 0x12, 0x34, 0x39));
}

TEST_F(TransferTest, AReadFetchesTheBlocksInUseAndTakesTheRadiosModel) {
    Memory = EncodeDataFile(SmallFleet(kVariants[3]));
    ASSERT_EQ(User.Read(Data), Outcome::Done);
    // The 128 words are the first 256 bytes, blocks 0 and 1 of the image, so block reads start
    // with image block 2 as r0. The channels start at r55: two blocks here, three on the mobile
    // below.
    EXPECT_EQ(Bench.Radio.Log, Join({Span("R", 0, 127), Span("r", 0, 24), Span("r", 55, 56), Span("r", 165, 174)}));
    EXPECT_EQ(User.Counter, "Receive block 177 / 177");
    EXPECT_EQ(Data.ModelIndex(), 3);
    EXPECT_TRUE(Data.IsPortable);

    Bench.Radio.Log.clear();
    Memory = EncodeDataFile(SmallFleet(kVariants[0]));
    ASSERT_EQ(User.Read(Data), Outcome::Done);
    EXPECT_EQ(Bench.Radio.Log, Join({Span("R", 0, 127),
                                     Span("r", 0, 24),
                                     Span("r", 55, 57),
                                     Span("r", 183, 189),
                                     {"r252", "r252", "r253", "r254"}}));
    EXPECT_EQ(ToString(Data.ChannelGroupModel.ZoneNames[0]), "HARBOUR ");
    // Image block 27 would be r25, the first one that the read passes over, so it is still blank.
    EXPECT_EQ(Data.RadioImage[27 * 128], 0xFF);
}

TEST_F(TransferTest, ASendWritesItsWordsAndPagesInOrder) {
    const Log forced{"W101", "W102", "W104", "W106", "W112", "W113", "W114", "W115", "W116", "W123"};
    ASSERT_EQ(User.Send(Data), Outcome::Done);
    // The downward run fetches the checksummed words 16 to 3 and then their stored sum in word 2;
    // on the portable below it is 14 to 2 with the sum in word 1. Block r0 is read but never
    // written, and the same goes for the identity data, from r252 here and in r165 on the
    // portable. W127 is the first write and the last, so that a send broken off in between can be
    // recognised by that word.
    EXPECT_EQ(Bench.Radio.Log, Join({{"R16", "R124", "R1", "R16", "R1", "R16", "r0", "R124"},
                                     Span("R", 16, 2),
                                     {"r252", "r253", "r254", "R0", "R16", "W127"},
                                     Span("W", 17, 117),
                                     {"W119", "W122", "W126", "W21", "W91", "W92", "W93"},
                                     forced,
                                     {"W125"},
                                     Span("w", 1, 24),
                                     Span("w", 55, 57),
                                     Span("w", 183, 189),
                                     {"W127"}}));

    Use(2);
    ASSERT_EQ(User.Send(Data), Outcome::Done);
    EXPECT_EQ(Bench.Radio.Log, Join({{"R16", "R124", "R16", "R16", "r0", "R124"},
                                     Span("R", 14, 1),
                                     {"r165", "R0", "R16", "R6", "R7", "W127"},
                                     Span("W", 17, 110),
                                     Span("W", 112, 117),
                                     {"W119", "W126", "W21", "W91", "W92"},
                                     forced,
                                     Span("w", 1, 24),
                                     Span("w", 55, 56),
                                     Span("w", 166, 174),
                                     {"W127"}}));
    EXPECT_EQ(User.Counter, "Send block 177 / 177");
}

TEST_F(TransferTest, TheRadioGetsTheBitsThatItRequires) {
    // Word n covers bytes 2n and 2n + 1, so 0x2A is reached by W21 and 0xBA by W93. The portable's
    // send has no W93, and its 0xBA indeed passes 0xFF unchanged.
    const std::vector<int> addresses{0x2A, 0xB6, 0xB9, 0xBA, 0xCA, 0xCB, 0xCD, 0xD0,
                                     0xD1, 0xD5, 0xE2, 0xE3, 0xE6, 0xE9, 0xF6, 0xFB};
    const auto send = [&](int variant, Byte fill) {
        Use(variant);
        for (const int address : addresses)
            Data.RadioImage[address] = fill;
        User.Settings.RomEditTransfer = true;
        EXPECT_EQ(User.Send(Data), Outcome::Done);
        std::vector<Byte> bytes;
        for (const int address : addresses)
            bytes.push_back(Memory[address]);
        return bytes;
    };
    using Got = std::vector<Byte>;
    // Filling with ones and then with zeros separates forced bits from copied ones. Address 0x2A
    // gives 0x7F and 0x08, so bit 7 is always cleared, bit 3 always set and the other six come
    // from the data; 0xE6 gives 0x33 both times, so nothing of the data gets through.
    EXPECT_EQ(send(0, 0xFF),
              (Got{0x7F, 0x7F, 0xFC, 0x38, 0x0F, 0, 0x7D, 0xF9, 0xEF, 0xF9, 0xFF, 0xFE, 0x33, 0xE5, 0x20, 0xFF}));
    EXPECT_EQ(send(0, 0x00),
              (Got{0x08, 0x01, 0x04, 0x00, 0x00, 0, 0x20, 0x00, 0x08, 0x09, 0x00, 0xFE, 0x33, 0x05, 0x00, 0xC0}));
    EXPECT_EQ(send(2, 0xFF),
              (Got{0x7F, 0xFF, 0xFC, 0xFF, 0x0F, 0, 0x7F, 0xF9, 0xEF, 0xF9, 0x00, 0xFE, 0x33, 0xE5, 0x20, 0xFF}));
}

TEST_F(TransferTest, AFullRadioReadsBackAsSentAndKeepsItsFactoryData) {
    for (int variant = 0; variant < 4; ++variant) {
        Use(variant);
        Data = MakeFullRadio(kVariants[variant]);
        const int identity = Data.Profile().IdentityAddress;
        // Both marks lie where an ordinary send must not write: 0x150 is in block 2, logged as r0,
        // and the other is in the identity data. Neither is among the checksummed words, so no
        // message is expected.
        Memory[0x150] = 0x11;
        Memory[identity + 2] = 200;
        const auto before = Memory;
        ASSERT_EQ(User.Send(Data), Outcome::Done);
        // The first range ends at 0x22, just before word 17, where the run of word writes begins.
        for (const auto& [first, size] : {std::pair{0, 0x22}, {0x100, 128}, {identity, Data.Profile().IdentitySize}})
            EXPECT_TRUE(std::equal(&before[first], &before[first] + size, &Memory[first])) << first;
        EXPECT_EQ(Data.Alignment.AlignLevel[0], 200) << "channels are tuned for this radio";

        RadioData read;
        ASSERT_EQ(User.Read(read), Outcome::Done);
        // The log still holds the send's entries as well as the read's, and the lower-case w and
        // capital W among them pick out what was written. Just those places have to come back
        // equal, as the rest of the radio keeps its own contents.
        for (const std::string& entry : Bench.Radio.Log) {
            const int number = std::stoi(entry.substr(1));
            if (entry[0] == 'w') {
                EXPECT_TRUE(std::ranges::equal(read.RadioImage.Block(number + 2), Data.RadioImage.Block(number + 2)));
            } else if (entry[0] == 'W' && number != 127 && number != 0x5B) {
                EXPECT_EQ(read.RadioImage.EepromWord(number), Data.RadioImage.EepromWord(number)) << entry;
            }
        }
        EXPECT_EQ(read.ChannelGroupModel.Channels[639].TxFrequency, Data.ChannelGroupModel.Channels[639].TxFrequency);
    }
    EXPECT_THAT(User.Messages, IsEmpty());
}

TEST_F(TransferTest, AManufacturerReadAndSendLeaveTheChannelsTunedForThatRadio) {
    for (const int variant : {1, 3}) {
        Use(variant);
        // An alignment level of 200 makes the radio differ from the data's own table, so channels
        // tuned for it can be told from channels tuned with that table.
        Memory[Data.Profile().IdentityAddress + 2] = 200;
        User.Settings.ManufacturerMode = false;
        ASSERT_EQ(User.Send(Data), Outcome::Done);
        // This is image block 57, the first one with channels, written as w55. A manufacturer read
        // followed by a send must bring back the same bytes, which would fail if the tuning were
        // applied a second time or taken from another table.
        const auto firstChannels = [this] { return FileBytes(&Memory[0x1C80], &Memory[0x1D00]); };
        const FileBytes tuned = firstChannels();

        User.Settings.ManufacturerMode = true;
        RadioData read;
        ASSERT_EQ(User.Read(read), Outcome::Done);
        ASSERT_EQ(User.Send(read), Outcome::Done);
        EXPECT_EQ(firstChannels(), tuned);
    }
}

TEST_F(TransferTest, ARadioThatWasNeverAlignedIsTunedWithTheDatasTable) {
    Memory[0x7F02] = 200;
    // With these four bytes in place the send ignores the radio's level of 200 and tunes with the
    // 100 from the data. Without them the radio's level would win, as in the test with the full
    // radio.
    std::ranges::copy(FileBytes{0xFF, 0xFF, 0x59, 0x63}, &Memory[0x7F7B]);
    ASSERT_EQ(User.Send(Data), Outcome::Done);
    EXPECT_EQ(Data.Alignment.AlignLevel[0], 100);
}

TEST_F(TransferTest, TheWrongRadioGetsNoWrite) {
    for (int data = 0; data < 4; ++data) {
        for (int radio = 0; radio < 4; ++radio) {
            Use(radio);
            User.Messages.clear();
            // The data is made anew for each pairing, replacing nothing in `Data`, which `Use` has
            // just matched to the radio. Of the sixteen pairings the four on the diagonal go
            // through, and the others end with one message and an untouched radio.
            RadioData fresh = MakeDefaultData(kVariants[data]);
            AdoptVariant(fresh, kVariants[data]);
            EXPECT_EQ(User.Send(fresh), data == radio ? Outcome::Done : Outcome::Refused);
            EXPECT_EQ(Bench.Writes() == 0, data != radio);
            EXPECT_EQ(User.Messages, data == radio ? Log() : Log{kHardwareMismatch});
        }
    }
}

TEST_F(TransferTest, RefusalsComeBeforeAnyWrite) {
    Use(2);
    Data.KeySection.KeyCodes[2] = kEmergencyKey;
    EXPECT_EQ(User.Send(Data), Outcome::Refused);
    // The earlier obstacle is left in place each time, so the messages also show the order of the
    // checks: a port that does not open is reported before missing channels, and missing channels
    // before the emergency key.
    Data.ChannelGroupModel.Channels.fill({});
    EXPECT_EQ(User.Send(Data), Outcome::Refused);
    Bench.Close();
    Bench.CannotOpen = "/dev/ttyS0: gone";
    EXPECT_EQ(User.Send(Data), Outcome::Refused);
    EXPECT_THAT(User.Messages,
                ElementsAre("Emergency System has not been programmed", "RF Ch. #1 has not been programmed.",
                            "Open err\n/dev/ttyS0: gone", "Problem with COM port"));
    EXPECT_EQ(Bench.Writes(), 0U);
}

TEST_F(TransferTest, ARadioThatSleepsIsWokenByThePowerOnHandshake) {
    Bench.Radio.Awake = false;
    EXPECT_EQ(User.Send(Data), Outcome::Done);
    Bench.Radio.Awake = false;
    EXPECT_EQ(User.Read(Data), Outcome::Done);

    Bench.Radio.Awake = false;
    // The unanswered request takes four bytes on the wire and 'P' is the fifth, which puts the
    // answer at offset 5.
    Bench.Faults[Bench.Wire.size() + 5] = Fault::Refuse; // the answer to 'P'
    EXPECT_EQ(User.Read(Data), Outcome::Failed);
    EXPECT_EQ(User.Status, "Check that lead is/connected to COM1");
}

TEST_F(TransferTest, AReadNeedsAKnownRadioAndItsPassword) {
    std::ranges::copy(MakeRadioText("AB"), &Memory[0x22]);
    // No answer at all, an empty one and a mere beginning of the password are each refused, which
    // makes the three messages below. The right one stays set for the reads that follow.
    for (const auto& typed : std::vector<std::optional<std::string>>{std::nullopt, "", "A", "AB"}) {
        User.Password = typed;
        EXPECT_EQ(User.Read(Data), typed == "AB" ? Outcome::Done : Outcome::Refused);
    }
    EXPECT_EQ(User.Messages, Log(3, "Password mismatched!"));

    Memory[0xF9] = 0x40;
    EXPECT_EQ(User.Read(Data), Outcome::Refused);
    EXPECT_EQ(User.Messages.back(), kHardwareMismatch);
    User.Settings.ManufacturerMode = true;
    // Address 0x6000 starts image block 192, which would be r190, one past the last run that a
    // read of the small fleet fetches. Finding the value in the data shows that a manufacturer
    // read takes more than the blocks in use, besides accepting a model that an ordinary read
    // refuses.
    Memory[0x6000] = 0x5A;
    EXPECT_EQ(User.Read(Data), Outcome::Done);
    EXPECT_EQ(Data.RadioImage[0x6000], 0x5A);
}

TEST_F(TransferTest, TheRadiosChecksumEndsUpRight) {
    const auto sum = [this](int first, int last) {
        Word total = 0;
        for (int word = first; word <= last; ++word)
            total += Bench.Radio.Word(word);
        return total;
    };
    // This changes word 8 without touching the sum in word 2, so the send has to notice the
    // mismatch, report it and store a new sum over words 3 to 16.
    ++Memory[0x10];
    ASSERT_EQ(User.Send(Data), Outcome::Done);
    EXPECT_THAT(User.Messages, ElementsAre("Adjustment Data Checksum mismatched!"));
    EXPECT_EQ(Bench.Radio.Word(2), sum(3, 16));

    Use(2);
    // One high byte goes down by one and the other up by one, so the sum still matches and a check
    // of the sum alone would miss it. The send must compare the words themselves, put back 0x8080
    // and 0x8081, and stay silent: the message count at the end is still one.
    Memory[0x0C] = 0x7F;
    Memory[0x0E] = 0x81; // the sum stays
    ASSERT_EQ(User.Send(Data), Outcome::Done);
    EXPECT_EQ(std::pair(Bench.Radio.Word(6), Bench.Radio.Word(7)), (std::pair<Word, Word>(0x8080, 0x8081)));
    EXPECT_EQ(Bench.Radio.Word(1), sum(2, 14));

    Use(0);
    User.Settings.ManufacturerMode = true;
    // An ordinary send leaves the words below 17 to the radio, but a manufacturer send writes them
    // from the data, and the stored sum has to follow.
    Data.RadioImage[0x10] = 0x22;
    ASSERT_EQ(User.Send(Data), Outcome::Done);
    EXPECT_EQ(Memory[0x10], 0x22);
    EXPECT_EQ(Bench.Radio.Word(2), sum(3, 16));
    EXPECT_EQ(User.Messages.size(), 1U);
}

TEST_F(TransferTest, ProductionNumbersEachRadio) {
    const auto serial = [this] { return FileBytes(Memory.end() - 4, Memory.end()); };
    User.Settings.ServiceMode = true;
    for (const bool manufacturer : {false, true}) {
        User.Settings.ManufacturerMode = manufacturer;
        // With no number carried over, the proposal comes from the data's own serial number, 0042.
        // Left uncleared, the second pass would propose the number after the last radio's instead.
        User.ProductionSerial.clear();
        Data.IdentitySection.SerialNumber = "4E1B050042";
        User.SerialDigits = "7";
        ASSERT_EQ(User.Send(Data), Outcome::Done);
        EXPECT_EQ(User.ProposedDigits, "0042");
        EXPECT_EQ(serial(), (FileBytes{0x10, 0x05, 0x00, 0x07}));
    }
    // Now the number is carried over, so 0008 follows 0007. After 9999 the four digits start again
    // at 0000 and nothing is carried into the 1B05 before them.
    User.SerialDigits = "9999";
    ASSERT_EQ(User.Send(Data), Outcome::Done);
    EXPECT_EQ(User.ProposedDigits, "0008");
    EXPECT_EQ(Data.IdentitySection.SerialNumber, "1B050000");

    Bench.Radio.Log.clear();
    // No answer to the prompt cancels the send, and the prompt comes early enough that nothing has
    // been written by then.
    User.SerialDigits.reset();
    EXPECT_EQ(User.Send(Data), Outcome::Cancelled);
    EXPECT_EQ(Bench.Writes(), 0U);
}

TEST_F(TransferTest, OnlyOneBlockIsExactlyThatBlock) {
    const struct {
        int Variant;
        const char* Text;
        // The text is a hexadecimal image block. 1b is 27, which a send leaves out after w24; 100
        // is 256, one past the mobile's last; 100000003 would turn into the valid block 3 if cut
        // to 32 bits; b1 is 177, one past the portable's last.
        const char* Error;
    } refused[] = {{0, "", " No input address "}, {0, "xyz", "Parameter Error"},       {0, "1b", "Parameter Error"},
                   {0, "100", "Parameter Error"}, {0, "100000003", "Parameter Error"}, {2, "b1", "Parameter Error"}};
    User.Settings.RomEditTransfer = true;
    for (const auto& test : refused) {
        Use(test.Variant);
        User.Settings.OnlyOneBlock = test.Text;
        EXPECT_EQ(User.Send(Data), Outcome::Failed) << test.Text;
        EXPECT_EQ(User.Status, test.Error);
        EXPECT_EQ(Bench.Writes(), 0U);
    }
    for (const int variant : {0, 2}) {
        Use(variant);
        User.Settings.OnlyOneBlock = "1A";
        ASSERT_EQ(User.Send(Data), Outcome::Done);
        // 1A is block 26, logged as w24. Even a single block is enclosed by the two writes of word
        // 127, which makes three writes in all.
        EXPECT_THAT(Log(Bench.Radio.Log.end() - 3, Bench.Radio.Log.end()), ElementsAre("W127", "w24", "W127"));
        EXPECT_EQ(Bench.Writes(), 3U);
    }
}

TEST_F(TransferTest, ARadioThatKeepsAnsweringWronglyEndsTheTransfer) {
    // The page stays bad however often it is tried, so the transfer has to give up by itself.
    Bench.Radio.BadPage = 5;
    for (const bool send : {false, true}) {
        EXPECT_EQ(send ? User.Send(Data) : User.Read(Data), Outcome::Failed);
        EXPECT_EQ(User.Status, send ? " Download Error!" : " Upload Error!");
    }
}

// Esc during the first request waits for its reply to time out; in the wait for the ready byte it acts at once.
TEST_F(TransferTest, EscActsWithinATenthOfASecondWhileTheRadioIsSilent) {
    for (const auto patience : {120ms, 1234ms}) {
        const auto start = Bench.Now;
        // Faults are keyed by position on the wire, counted over the bench's whole life, so the
        // current size means the next byte to be sent.
        Bench.Faults[Bench.Wire.size()] = Fault::Silence;
        User.Patience = patience;
        EXPECT_EQ(User.Read(Data), Outcome::Cancelled);
        EXPECT_LT(Bench.Now - start, std::max<SimulatedCable::Duration>(patience, kByteTimeout + 10ms) + 100ms);
    }
}

// Esc at many points of each kind of transfer, on a radio that takes the next bytes for the rest of any packet that
// it was left with. Each time the last request must be whole, and the next send must need no power cycle.
TEST(EscTest, StopsBetweenRequestsAndLeavesTheRadioReadyForTheNextSend) {
    const struct {
        const char* Name;
        int Variant;
        bool Sends, Streams, Wakes;
        std::chrono::milliseconds Longest; // from Esc to the end of the transfer
    } cases[] = {
        {"mobile read", 0, false, false, false, 400ms},
        {"mobile send", 0, true, false, false, 400ms},
        {"portable read", 2, false, false, false, 400ms},
        {"portable send", 2, true, false, false, 400ms},
        {"stream read", 1, false, true, false, 400ms},
        {"stream send", 1, true, true, false, 400ms},
        {"stream send that updates a woken VHF radio", 1, true, true, true, 3s}, // 20 ms between the patch's bytes
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        SimulatedCable fresh(kVariants[test.Variant]);
        fresh.RadioForgetsHalfPackets = false;
        TransferSettings settings;
        const RadioData data =
            test.Streams ? MakeDefaultData(kVariants[test.Variant]) : SmallFleet(kVariants[test.Variant]);
        if (test.Streams) {
            UseStreamingRadio(fresh, settings);
        } else if (!test.Sends) {
            fresh.Radio.Memory = EncodeDataFile(data);
        }
        // Works on its own copy of the data, so each run starts alike, but changes the bench it is
        // given. By default Esc is as good as never pressed: no byte has that position, and ten
        // minutes outlast the transfer.
        const auto run = [&](SimulatedCable& bench, bool sends, std::size_t escapeAt = SIZE_MAX,
                             SimulatedCable::Duration patience = 10min) {
            Technician user(bench);
            user.Settings = settings;
            user.EscapeAtByte = escapeAt;
            user.Patience = patience;
            RadioData copy = data;
            const Outcome outcome = sends ? user.Send(copy) : user.Read(copy);
            return std::tuple(outcome, user);
        };
        // What a clean send leaves in the radio; the stream reaches only its blocks.
        SimulatedCable sent = fresh;
        ASSERT_EQ(std::get<Outcome>(run(sent, true)), Outcome::Done);
        const std::size_t compared = test.Streams ? kStreamBlocks * kBlockSize : sent.Radio.Memory.size();
        const auto leftAsSent = [&](const SimulatedCable& bench) {
            return std::equal(sent.Radio.Memory.begin(), sent.Radio.Memory.begin() + compared,
                              bench.Radio.Memory.begin());
        };

        // The old alignment page is planted after `sent` was recorded. It lies in block 57, just
        // beyond the blocks compared for a stream, so it cannot upset the comparison.
        if (test.Wakes) {
            fresh.Radio.Memory[(0x37 + 2) * 128 + 5] = 0x05;
            fresh.Radio.Memory[(0x37 + 2) * 128 + 6] = 0x3C;
            fresh.Faults[0] = Fault::Refuse;
        }
        SimulatedCable sound = fresh;
        ASSERT_EQ(std::get<Outcome>(run(sound, test.Sends)), Outcome::Done);

        const std::size_t exchanges = sound.AnswerStarts.size();
        // Samples at least forty exchanges when there are that many, otherwise each one: 90
        // exchanges give steps of 2 and so 45 points.
        for (std::size_t exchange = 0; exchange < exchanges; exchange += std::max<std::size_t>(1, exchanges / 40)) {
            // Goes back 2, 18, 34, 50 or 66 bytes from the start of an answer, which lands at
            // different depths in a long request; exchange 3 gives 50. The inner minimum keeps the
            // unsigned subtraction from wrapping near the start of the wire.
            const std::size_t at =
                sound.AnswerStarts[exchange] - std::min(sound.AnswerStarts[exchange], 2 + 16 * (exchange % 5));
            // A block that the radio streams reaches the wire whole, so Esc during one is pressed by the clock.
            const bool byTime = test.Streams && !test.Sends;
            // The middle of this exchange's share of the undisturbed run's time: with ten
            // exchanges, the first is stopped at 1/20 and the last at 19/20.
            const auto patience = sound.Now * (2 * exchange + 1) / (2 * exchanges);
            SCOPED_TRACE(byTime ? fmt::format("{} ms", patience.count() / 1'000'000) : fmt::format("byte {}", at));
            SimulatedCable bench = fresh;
            const auto [outcome, user] = byTime ? run(bench, false, SIZE_MAX, patience) : run(bench, test.Sends, at);
            ASSERT_TRUE(outcome == Outcome::Cancelled || outcome == Outcome::Done);
            ASSERT_FALSE(bench.Radio.AwaitsRestOfPacket()) << "the last request was cut";
            ASSERT_TRUE(user.EscapeSeen.has_value());
            EXPECT_LT(bench.Now - *user.EscapeSeen, test.Longest);

            // Esc at the prompt to switch the radio off and on leaves it waiting to be answered, as it should.
            if (user.Status.starts_with("Switch radio OFF"))
                continue;
            // The next send goes to the same radio in the state that Esc left it in. Neither a
            // leftover fault nor a prompt may play a part in its success.
            bench.Faults.clear();
            const auto [next, nextUser] = run(bench, true);
            ASSERT_EQ(next, Outcome::Done);
            ASSERT_EQ(nextUser.Prompts, 0);
            ASSERT_TRUE(leftAsSent(bench));
        }
    }
}

// One fault, or Esc for none, at each exchange of a transfer: in its request, or at the start or end of its answer.
using FaultTest = testing::TestWithParam<std::tuple<int, Direction, std::optional<Fault>>>;

TEST_P(FaultTest, SuccessIsReportedOnlyWhenTheMemoryIsRight) {
    const Variant& variant = kVariants[std::get<int>(GetParam())];
    const bool sends = std::get<Direction>(GetParam()) == Direction::Send;
    const auto fault = std::get<std::optional<Fault>>(GetParam());
    // A read starts from default data and a send from the fleet, so in both directions the target
    // differs from the source and an untouched target cannot pass for a finished transfer.
    const RadioData start = sends ? SmallFleet(variant) : MakeDefaultData(variant);
    SimulatedCable fresh(variant);
    if (!sends)
        fresh.Radio.Memory = EncodeDataFile(SmallFleet(variant));
    const auto transfer = [&](Technician& user, RadioData& data) { return sends ? user.Send(data) : user.Read(data); };

    SimulatedCable sound = fresh;
    Technician soundUser(sound);
    RadioData expected = start;
    ASSERT_EQ(transfer(soundUser, expected), Outcome::Done);

    int completed = 0;
    // The last exchange is left out. Adding one on the left, rather than subtracting on the right,
    // keeps the unsigned comparison right for an empty list.
    for (std::size_t exchange = 0; exchange + 1 < sound.AnswerStarts.size(); ++exchange) {
        const std::size_t answer = sound.AnswerStarts[exchange];
        // The three places take turns, so exchange 4 is hit at the first byte of its answer. The
        // positions come from the undisturbed run and hold here because both runs are identical up
        // to the fault.
        const std::size_t at = std::array{answer - 2, answer, answer + 3}[exchange % 3];
        SCOPED_TRACE(sound.Radio.Log[exchange]);
        SimulatedCable bench = fresh;
        Technician user(bench);
        user.Patience = 1min;
        if (fault)
            bench.Faults[at] = *fault;
        else
            user.EscapeAtByte = at;

        RadioData data = start;
        if (transfer(user, data) == Outcome::Done) {
            ++completed;
        } else {
            // A transfer that fails must leave the caller's image as it was, even when a read had
            // already fetched many blocks.
            ASSERT_TRUE(data.RadioImage == start.RadioImage);
            if (bench.Writes() > 0 && bench.Radio.Memory != sound.Radio.Memory) {
                // A radio left with a partly written memory must carry the mark in word 127, which
                // the first write sets and the last one replaces.
                ASSERT_EQ(bench.Radio.Word(127), 0xFFFF);
            }
            bench.Faults.clear();
            user.EscapeAtByte = SIZE_MAX;
            // Repeats the transfer on the same radio and the same data, without the fault, so
            // recovery is tested from the state that the failure left.
            ASSERT_EQ(transfer(user, data), Outcome::Done);
        }
        ASSERT_TRUE(bench.Radio.Memory == sound.Radio.Memory);
        ASSERT_TRUE(data.RadioImage == expected.RadioImage);
    }
    if (fault && fault != Fault::Silence) {
        // `std::ssize` is signed, so a short transfer gives a negative bound instead of a huge
        // one. For 200 exchanges, 199 are tried and at least 181 must complete.
        EXPECT_GT(completed, std::ssize(sound.AnswerStarts) - 20) << "only the identification is not repeated";
    }
}

// Two variants, two directions and six disturbances make 24 cases, with `std::nullopt` standing
// for Esc. The vector type is spelled out because it cannot be deduced from a braced list.
INSTANTIATE_TEST_SUITE_P(, FaultTest,
                         testing::Combine(testing::Values(0, 2), testing::Values(Direction::Read, Direction::Send),
                                          testing::ValuesIn<std::vector<std::optional<Fault>>>(
                                              {Fault::Drop, Fault::Damage, Fault::Delay, Fault::Refuse, Fault::Silence,
                                               std::nullopt})));

} // namespace
} // namespace tl58
