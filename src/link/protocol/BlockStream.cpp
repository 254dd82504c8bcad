/*
 * Moves a whole memory image to or from a radio as numbered blocks of 128 bytes, each answered
 * with an ACK or a NAK. Reading looks for a block header, checks length, number and sum, stores
 * the page and only then answers. Sending first packs the image and renews the sum in EEPROM word
 * 1, then starts the radio's stream and offers each block until it is taken. On the way in, a VHF
 * radio that has just been switched on is first put into command mode, where one page may be
 * replaced, and then restarted. Errors leave through the link's Fail and End, so a function that
 * returns has succeeded or has an answer to act on.
 */
#include "link/protocol/BlockStream.h"

#include <numeric>
#include <utility>
#include <vector>

namespace tl58 {
namespace {

// A block travels as a header byte 0x2n, the length, its number, its 128 bytes and the sum of all these.
constexpr Byte kBlockHeader = 0x21;
constexpr Byte kFactoryBlockHeader = 0x25;
// 130 bytes follow the length: the block number, 128 bytes of data and the sum.
constexpr Byte kBlockLength = 0x82;
constexpr Byte kEnterStream = 0x20;
constexpr Byte kEnterCommands = 0x30;
constexpr Byte kStartSend = 0x60;
constexpr Byte kStartRead = 0x70;

// Tested as ++errors > kMostErrors, so nine errors are borne and the tenth ends the transfer.
constexpr int kMostErrors = 9;
constexpr auto kLongTimeout = 1000ms;
constexpr auto kBlockPause = 55ms;
constexpr auto kBytePause = 20ms;

constexpr char kCommunicationError[] = "Communication Error";
constexpr char kNoResponse[] = " No response from radio ";

using Page = std::array<Byte, kBlockSize>;

// Adds up in an int and keeps the low eight bits. `start` lets the sum of a page go on from its
// head: 0x21 + 0x82 + block number 1 gives 0xA4 before the data.
Byte Sum(ConstBytes bytes, int start = 0) {
    return static_cast<Byte>(std::accumulate(bytes.begin(), bytes.end(), start));
}

// EEPROM words travel high byte first.
Page InWireOrder(ConstBytes block, bool isEeprom) {
    Page page{};
    // i ^ 1 swaps neighbours (0 with 1, 2 with 3). The swap undoes itself, so the same function
    // serves reading and sending.
    for (std::size_t i = 0; i < page.size(); ++i)
        page[i] = block[isEeprom ? i ^ 1 : i];
    return page;
}

bool IsBlockHeader(Byte byte) {
    // Comparing the high nibble alone lets 0x21 and 0x25 both pass, whichever the radio uses.
    return kHighNibble.Get(byte) == kHighNibble.Get(kBlockHeader);
}

// For the bytes that switch the radio's mode: a write that fails here is reported as a problem
// with the lead, while Write reports a communication error.
void Command(ByteLink& link, Byte byte) {
    if (!link.WriteByte(byte))
        link.FailForLead();
}

void Write(ByteLink& link, Byte byte) {
    if (!link.WriteByte(byte))
        link.Fail(kCommunicationError);
}

// Whether the page came whole, with a sum that matches; `headSum` is that of the bytes before it.
bool ReceivePage(ByteLink& link, Page& page, int headSum) {
    // The timeout counts anew for each byte. A timeout gives up the page at once; otherwise the
    // sum decides.
    for (Byte& byte : page)
        if (link.ReadByte(byte) == Reply::TimedOut)
            return false;
    Byte sum = 0;
    return link.ReadByte(sum) == Reply::Ok && sum == Sum(page, headSum);
}

// ---- Reading

// Has the radio switched off and on, and returns the header of the first block that it then sends.
Byte RestartRead(ByteLink& link, int& errors) {
    link.AwaitPowerOn(Direction::Read);
    link.Pause(50ms);
    Command(link, kEnterStream);
    link.SkipEcho(1, kByteTimeout);
    link.User().ShowStatus({}, {});
    link.Pause(330ms);
    Command(link, kStartRead);
    link.SkipEcho(1, kByteTimeout);

    // The stream starts afresh, so errors from before the restart no longer count.
    errors = 0;
    for (Byte byte = 0;;) {
        const Reply reply = link.ReadByte(byte);
        if (reply == Reply::Ok && IsBlockHeader(byte))
            return byte;
        // Bytes that arrive but are no header are passed over without being counted. Only a
        // timeout or a failed read counts, and each is followed by a NAK to prompt the radio.
        if (reply != Reply::Ok && ++errors > kMostErrors)
            link.Fail(" Upload Error");
        if (reply != Reply::Ok)
            link.WriteByte(kNak);
    }
}

// With `keepAsking`, the start byte goes out before each read, for a radio that is already in its
// stream mode. The echo of 0x70 is dropped by the header test, as its high nibble is 7. A second
// of silence leads to the switch-off-and-on path, also in the middle of a stream.
Byte AwaitBlockHeader(ByteLink& link, bool keepAsking, int& errors) {
    for (Byte byte = 0;;) {
        if (keepAsking)
            link.WriteByte(kStartRead);
        const Reply reply = link.ReadByte(byte, kLongTimeout);
        if (reply == Reply::TimedOut)
            return RestartRead(link, errors);
        if (reply == Reply::Ok && IsBlockHeader(byte))
            return byte;
    }
}

// ---- Page 0x37: a VHF radio may hold an outdated alignment table there, which a send replaces.

constexpr std::size_t kPatchOffset = 5;
// clang-format off
constexpr Byte kPage37PatchTable[] = {
    0x05, 0x14, 0x85, 0x8A, 0x8A, 0x85, 0x90, 0x93, 0x25, 0x81, 0x14, 0x05, 0xC8, 0x84, 0x88, 0x86,
    0x87, 0x8D, 0x8F, 0x1F, 0x81, 0x0E, 0x05, 0xE6, 0x83, 0x86, 0x07, 0x87, 0x8A, 0x8B, 0x16, 0x81,
    0x0B, 0x06, 0x04, 0x82, 0x84, 0x07, 0x85, 0x86, 0x87, 0x0D, 0x81, 0x08, 0x06, 0x22, 0x81, 0x82,
    0x05, 0x83, 0x83, 0x83, 0x06, 0x81, 0x02, 0x06, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x06, 0x5E, 0x01, 0x04, 0x86, 0x03, 0x04, 0x03, 0x8D, 0x00, 0x00, 0x06, 0x7C, 0x02,
    0x0A, 0x8A, 0x05, 0x06, 0x05, 0x93, 0x00, 0x00, 0x06, 0x9A, 0x03, 0x12, 0x8C, 0x06, 0x08, 0x07,
    0x9B, 0x00, 0x04, 0x06, 0xB8, 0x05, 0x19, 0x88, 0x08, 0x0A, 0x08, 0xA1, 0x00, 0x0A, 0x07, 0x08,
};
// clang-format on

Page ReadPage37(ByteLink& link, int& attempts) {
    // The last byte is the sum of the others: 0xF2 + 0x02 + 0x37 = 0x12B, cut to 0x2B.
    constexpr std::array<Byte, 4> kRequest{0xF2, 0x02, 0x37, 0x2B};
    for (Page page{};;) {
        link.Pause(100ms);
        // Begins after the pause, so that Esc can still end the transfer between two attempts.
        const ByteLink::WholeRequest request(link);
        for (const Byte& byte : kRequest) {
            // No pause before the first byte, 20 ms before each of the others. The address tells
            // the first byte apart, since values may repeat.
            link.Pause(&byte == kRequest.data() ? 0ms : kBytePause);
            Write(link, byte);
            link.SkipEcho(1, kLongTimeout);
        }
        Byte command = 0, length = 0;
        const bool answered = link.ReadByte(command, kLongTimeout) == Reply::Ok &&
                              (command != 0xF2 || link.ReadByte(length) == Reply::Ok);
        // A wrong command or length ends the transfer, whereas silence or a bad sum leads to
        // another attempt. The length 0x81 stands for 128 bytes of data and the sum.
        if (answered && (command != 0xF2 || length != 0x81))
            link.Fail(kCommunicationError);
        const bool whole = answered && ReceivePage(link, page, command + length);
        link.Pause(kBlockPause);
        if (whole)
            return page;
        // The count belongs to the caller and goes on in PatchPage37. After four failed reads,
        // five failed writes are borne and the sixth ends the transfer.
        if (++attempts > kMostErrors)
            link.Fail(kCommunicationError);
    }
}

void WriteSlowly(ByteLink& link, ConstBytes bytes) {
    for (const Byte& byte : bytes) {
        link.Pause(&byte == bytes.data() ? 0ms : kBytePause);
        Write(link, byte);
    }
}

void PatchPage37(ByteLink& link, Page page, int& attempts) {
    // Bytes 0 to 4 and those after the table go back as the radio gave them, which is why the page
    // has to be read first.
    CopyBytes(kPage37PatchTable, Bytes(page).subspan(kPatchOffset));
    // Command, length and page number. The length 0x82 counts the page number, the 128 bytes and
    // the sum, which is sent apart after a pause.
    std::vector<Byte> packet{0xF3, 0x82, 0x37};
    packet.insert(packet.end(), page.begin(), page.end());
    for (;;) {
        link.Pause(200ms);
        const ByteLink::WholeRequest whole(link);
        WriteSlowly(link, packet);
        link.Pause(50ms);
        Write(link, Sum(packet));

        Byte answer = 0;
        Reply reply = Reply::Failed;
        for (int i = 0; i < 3 && answer != kAck && answer != kNak; ++i)
            reply = link.ReadByte(answer);
        if (reply == Reply::Ok && answer != kNak)
            return;
        if (++attempts > kMostErrors)
            link.Fail(reply == Reply::TimedOut ? kNoResponse : kCommunicationError);
    }
}

void RestartRadio(ByteLink& link) {
    // A timeout leads to the next of seven attempts; a port that fails ends the transfer at once.
    for (int attempt = 0; attempt < 7; ++attempt) {
        link.Pause(200ms);
        const ByteLink::WholeRequest whole(link);
        WriteSlowly(link, std::to_array<Byte>({0x38, 0x01, 0x39}));
        Byte byte = 0;
        Reply reply = Reply::Ok;
        // The echoes of the three bytes sent are read here too, so the loop must pass over them
        // before it meets the ready byte.
        for (int i = 0; i < 10 && reply != Reply::TimedOut && byte != kRadioReady; ++i)
            reply = link.ReadByte(byte);
        if (reply == Reply::Failed)
            link.FailForLead();
        if (reply == Reply::Ok)
            return;
    }
    link.Fail(kCommunicationError);
}

void UpdateVhfRadio(ByteLink& link) {
    link.Pause(50ms);
    Command(link, kEnterCommands);
    link.SkipEcho(1, kLongTimeout);
    link.User().ShowStatus(kPleaseWait, {});
    link.Pause(1800ms);

    // Compared with bytes 5 and 6 of the page. The replacement table begins with 0x05 0x14, so a
    // page that has been replaced no longer matches and is not written again.
    constexpr Word kOutdatedFirstPoint = 0x053C;
    int attempts = 0;
    const Page page = ReadPage37(link, attempts);
    if (ReadBigEndian(page, kPatchOffset) == kOutdatedFirstPoint)
        PatchPage37(link, page, attempts);
    // Needed whether or not the page was replaced: the radio is in command mode, and StartSend
    // goes on as if it had just been switched on.
    RestartRadio(link);
}

// ---- Sending

void StartSend(ByteLink& link, bool isUhf) {
    if (link.WriteByte(kStartSend))
        return link.SkipEcho(1, kLongTimeout);
    link.User().Beep();
    link.AwaitPowerOn(Direction::Send);
    if (!isUhf)
        UpdateVhfRadio(link);
    link.Pause(50ms);
    Command(link, kEnterStream);
    link.Pause(1500ms);
    Command(link, kStartSend);
    // Echoes left unread would put the end of a block's own echo in the place of its answer.
    link.SkipEcho(2 * kBlockSize, kByteTimeout);
}

// False when the radio asks for the block again.
bool SendBlock(ByteLink& link, Byte header, int number, const Page& page) {
    // Lives until the answer is in, so Esc during the block's bytes or its pause does not leave
    // the radio with part of a block.
    const ByteLink::WholeRequest whole(link);
    std::vector<Byte> block{header, kBlockLength, static_cast<Byte>(number)};
    block.insert(block.end(), page.begin(), page.end());
    for (const Byte byte : block)
        Write(link, byte);
    link.Pause(kBlockPause);
    link.WriteByte(Sum(block));
    // 132 echoes: three bytes of head, 128 of data and the sum.
    link.SkipEcho(block.size() + 1, kLongTimeout);

    Reply reply = Reply::Ok;
    // Counts bytes and failed reads, not time: WaitByte does not return on a timeout. Bytes other
    // than ACK and NAK are passed over, up to ten in all.
    for (int i = 0; i < 10; ++i) {
        Byte answer = 0;
        reply = link.WaitByte(answer);
        if (reply == Reply::Ok && (answer == kAck || answer == kNak))
            return answer == kAck;
    }
    link.Fail(reply == Reply::Failed ? kNoResponse : kCommunicationError);
}

} // namespace

void ReadBlockStream(ByteLink& link, const MemoryLayout& layout, RadioData& data) {
    const int count = layout.BlockCount();
    int errors = 0;
    bool started = false;
    for (int expected = 0; expected < count;) {
        const Byte header = AwaitBlockHeader(link, !started, errors);
        // The radio waits for its block to be answered.
        const ByteLink::WholeRequest whole(link);
        Byte length = 0, number = 0;
        if (link.ReadByte(length) != Reply::Ok || length != kBlockLength)
            link.Fail(kCommunicationError);
        Page page{};
        // A block may come again, but none may be missing.
        const bool good = link.ReadByte(number) == Reply::Ok && ReceivePage(link, page, header + length + number) &&
                          number <= expected;
        // Turns true with the first block that has a proper length, even if its sum is bad. From
        // then on, the start byte is no longer sent.
        if (!std::exchange(started, true))
            link.User().ShowStatus(kPleaseWait, {});
        link.ShowBlock(Direction::Read, good ? number : expected, count);
        link.Pause(kBlockPause);

        if (good) {
            // The place follows from the block's own number, so a repeated block overwrites its
            // earlier copy. Blocks are stored as they come: a transfer that ends early leaves
            // those already taken in `data`.
            const Bytes target = number == count - 1 ? data.AdjustmentBuffer.Block(0) : data.RadioImage.Block(number);
            CopyBytes(InWireOrder(page, number <= layout.LastEepromBlock()), target);
            // May step back. If block 0 comes again when 6 is expected, the next one expected is
            // 1, and reading goes on from there.
            expected = number + 1;
            errors = 0;
        } else if (++errors > kMostErrors) {
            link.Fail(kUploadError);
        }
        // Sent last, when the page has been stored and the pause is over, because the answer lets
        // the radio go on.
        link.WriteByte(good ? kAck : kNak);
    }
    link.ShowBlock(Direction::Read, count, count);
    link.FinalPause();
}

void SendBlockStream(ByteLink& link, const TransferSettings& settings, RadioData& data) {
    const MemoryLayout& layout = settings.MobileLayout;
    // Packing comes before the first byte is sent, so a refusal leaves the radio untouched. A ROM
    // edit transfer sends the image as it stands, apart from word 1 below.
    if (const Refusal refusal = settings.RomEditTransfer ? std::nullopt : PackImage(data, layout)) {
        link.User().ShowMessage(*refusal, {});
        ByteLink::End(Outcome::Refused);
    }
    // These radios sum the bytes of words 2 to 12, not the words.
    const ConstBytes summed = data.RadioImage.At(4, 22);
    // Has to follow PackImage, so that the sum covers the packed bytes. 22 bytes add up to 5610 at
    // most, which fits a word.
    data.RadioImage.SetEepromWord(1, static_cast<Word>(std::accumulate(summed.begin(), summed.end(), 0)));

    StartSend(link, data.CommonSection.IsUhf());
    const Byte header = settings.ManufacturerMode ? kFactoryBlockHeader : kBlockHeader;
    bool taken = false;
    // Moves on only when the block was taken; after a NAK, the same block is sent again.
    for (int block = 0; block < layout.BlockCount(); block += taken ? 1 : 0) {
        if (!taken) {
            link.User().ShowStatus(kPleaseWait, {});
            link.Pause(kBlockPause);
        }
        link.ShowBlock(Direction::Send, block, layout.BlockCount());
        link.Pause(kBlockPause);
        const bool isEeprom = block <= layout.LastEepromBlock();
        taken = SendBlock(link, header, block, InWireOrder(data.RadioImage.Block(block), isEeprom));
    }
    link.ShowBlock(Direction::Send, layout.BlockCount(), layout.BlockCount());
    link.FinalPause();
}

} // namespace tl58
