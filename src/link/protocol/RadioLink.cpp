/*
 * Reads and writes single EEPROM words and whole flash pages with packets that carry a length and
 * a sum. The public calls wrap one request in Repeat, which tries again until it succeeds or too
 * many attempts have failed. Each attempt passes through Exchange, which clears old input after
 * trouble and holds Esc back until the reply is in. The failure count and the number of requests
 * to clear for are members, so they carry over from one request to the next.
 */
#include "link/protocol/RadioLink.h"

#include "model/RadioImage.h"

#include <algorithm>
#include <numeric>

namespace tl58 {
namespace {

// A packet is the command, the number of bytes that follow, the data, and the sum of all before it.
constexpr Byte kReadWord = 0xF0;
constexpr Byte kWriteWord = 0xF1;
constexpr Byte kReadPage = 0xF2;
constexpr Byte kWritePage = 0xF3;
constexpr Byte kReadyAnswer = 0x40;

constexpr std::size_t kChunkSize = 16;
constexpr auto kEchoTimeout = 500ms;

Byte LengthOf(ConstBytes data) {
    // One more than the data, for the sum: a page write has 129 bytes of data and so the length
    // 130.
    return static_cast<Byte>(data.size() + 1);
}

Byte SumOf(Byte command, ConstBytes data) {
    // Reading word 0x10 gives 0xF0 + 0x02 + 0x10 = 0x102, sent as 0x02.
    return static_cast<Byte>(std::accumulate(data.begin(), data.end(), command + LengthOf(data)));
}

Byte PageOf(int block) {
    // Blocks are counted over the whole memory, pages from the first flash block, which is page 0.
    return static_cast<Byte>(block - kFirstFlashBlock);
}

} // namespace

bool RadioLink::SendPacket(Byte command, ConstBytes data) {
    if (!WriteByte(command) || !WriteByte(LengthOf(data)))
        return false;
    SkipEcho(2, kEchoTimeout);

    ConstBytes rest = data;
    // Echoes are taken after each chunk, so they do not pile up. The 129 bytes of a page write go
    // as eight chunks, and the one left over goes with the sum.
    for (; rest.size() >= kChunkSize; rest = rest.subspan(kChunkSize)) {
        if (!WriteBytes(rest.first(kChunkSize)))
            return false;
        SkipEcho(kChunkSize, kEchoTimeout);
    }
    if (!WriteBytes(rest) || !WriteByte(SumOf(command, data)))
        return false;
    SkipEcho(rest.size() + 1, kEchoTimeout);
    return true;
}

Reply RadioLink::ReceivePacket(Byte command, Bytes data) {
    Reply reply = Reply::Ok;
    // Keeps the latest result in `reply`, so that the checks below stop at the first byte that
    // does not come and its reason is returned.
    const auto next = [&](Byte& byte) { return (reply = ReadByte(byte)) == Reply::Ok; };
    const auto expect = [&](Byte expected) {
        if (Byte byte = 0; next(byte) && byte != expected)
            reply = Reply::Failed;
        return reply == Reply::Ok;
    };
    // `data` is filled before the sum is checked, so its content counts only when the reply is Ok.
    if (expect(command) && expect(LengthOf(data)) && std::all_of(data.begin(), data.end(), next))
        expect(SumOf(command, data));
    return reply;
}

// Until the line is quiet, or has been noisy for longer than any reply lasts.
void RadioLink::DiscardInput() {
    constexpr std::size_t kMostLeftOver = 4096;
    SkipEcho(kMostLeftOver, kByteTimeout);
}

// A reply does not say which word or page it holds, so one that is left over would be taken for the next. The input
// is cleared before a request is repeated, and once more after that: the repeat may have got the first reply, late.
Reply RadioLink::Exchange(Byte command, ConstBytes request, const std::function<Reply()>& receive) {
    if (m_requestsToClearFor > 0) {
        --m_requestsToClearFor;
        DiscardInput();
    }
    // Comes after the clearing, which Esc may still interrupt.
    const WholeRequest whole(*this);
    const Reply reply = SendPacket(command, request) ? receive() : Reply::Failed;
    // Set after a timeout too. The repeat clears and leaves 1, the request after it clears and
    // leaves 0, unless there is new trouble.
    if (reply != Reply::Ok)
        m_requestsToClearFor = 2;
    return reply;
}

Reply RadioLink::ReadEepromWord(int word, Word& value) {
    std::array<Byte, 2> data{};
    const Reply reply =
        Exchange(kReadWord, std::array{static_cast<Byte>(word)}, [&] { return ReceivePacket(kReadWord, data); });
    // Assigned even when the reply is not Ok, so a caller has to look at the reply first.
    value = ReadBigEndian(data, 0);
    return reply;
}

Reply RadioLink::WriteEepromWord(int word, Word value, Verify verify) {
    // The word number travels as a single byte, which limits it to 0 to 255.
    std::array<Byte, 3> request{static_cast<Byte>(word)};
    WriteBigEndian(request, 1, value);
    return Exchange(kWriteWord, request, [&] {
        std::array<Byte, 2> stored{};
        const Reply reply = ReceivePacket(kWriteWord, stored);
        // The radio answers with the word as stored. With Verify::Yes, a different value counts as
        // a failure, and Repeat writes the word again.
        return reply == Reply::Ok && verify == Verify::Yes && ReadBigEndian(stored, 0) != value ? Reply::Failed : reply;
    });
}

Reply RadioLink::ReadFlashPage(int block, Bytes page) {
    return Exchange(kReadPage, std::array{PageOf(block)}, [&] { return ReceivePacket(kReadPage, page); });
}

Reply RadioLink::WriteFlashPage(int block, ConstBytes page) {
    std::array<Byte, 1 + kBlockSize> request{PageOf(block)};
    CopyBytes(page, Bytes(request).subspan(1));
    // A page write is answered by a single byte, not by a packet.
    return Exchange(kWritePage, request, [&] {
        Byte answer = 0;
        const Reply reply = ReadByte(answer);
        return reply == Reply::Ok && answer != kAck ? Reply::Failed : reply;
    });
}

void RadioLink::CountFailure(const Retry& retry) {
    // With a limit of 3, the fourth failure ends the transfer.
    if (++m_failures > retry.Limit)
        Fail(retry.Error);
}

void RadioLink::Repeat(const Retry& retry, const std::function<Reply()>& request) {
    for (;;) {
        // No request is open at this point, so an Esc can take effect between two attempts.
        PollEscape();
        const Reply reply = request();
        if (reply == Reply::Ok)
            return;
        // A timeout is not counted: a silent radio is asked again until it answers or the user
        // presses Esc.
        if (reply == Reply::Failed)
            CountFailure(retry);
        Pause(retry.Pause);
    }
}

Word RadioLink::ReadWord(int word, const Retry& retry) {
    Word value = 0;
    Repeat(retry, [&] { return ReadEepromWord(word, value); });
    return value;
}

void RadioLink::WriteWord(int word, Word value, Verify verify) {
    Repeat(kWordWrite, [&] { return WriteEepromWord(word, value, verify); });
}

void RadioLink::ReadPage(int block, Bytes page, const Retry& retry) {
    Repeat(retry, [&] { return ReadFlashPage(block, page); });
}

void RadioLink::WritePage(int block, ConstBytes page) {
    Repeat(kPageWrite, [&] { return WriteFlashPage(block, page); });
}

void RadioLink::AwaitRadioReady(Direction direction) {
    AwaitPowerOn(direction);
    if (!WriteByte(kReadyAnswer))
        FailForLead();
    // Left unread, the echo would be taken for the first byte of the next reply.
    SkipEcho(1, kByteTimeout);
    User().ShowStatus({}, {});
}

} // namespace tl58
