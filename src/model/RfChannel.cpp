/*
 * Converts a channel between its frequencies and the record of counters and tuning values that the
 * synthesizer works from. The mobile and portable namespaces each offer a Load and a Store of the
 * same signature, and CRfChannel picks the pair by model. Frequencies become counters by dividing
 * by the band's counter step for the channel's step selector, so frequency and selector must be
 * changed together, as TuneRx and TuneTx do. Tuning values are written from the alignment and
 * ignored on loading.
 */
#include "model/RfChannel.h"

#include "model/FrequencyRules.h"
#include "model/RadioData.h"

#include <fmt/printf.h>

#include <algorithm>

namespace tl58 {
namespace {

// The synthesizer's counter for each side. The receiver counts its local oscillator, not the frequency itself.

int RxCounter(const CRfChannel& channel, const CBandSection& band) {
    // The division drops the remainder, so a value ending in 9, one unit short of a round one, is
    // first raised by one. With a counter step of 500, 45000499 would give 90000 as it stands, but
    // gives 90001 after the raise.
    const Frequency oscillator = channel.RxFrequency + band.OscillatorOffset(channel.RxStep);
    return (oscillator + (oscillator % 10 == 9 ? 1 : 0)) / band.CounterStep(channel.RxStep);
}

// The same rounding without the oscillator offset; here a last digit of 4 or 9 is raised.
int TxCounter(const CRfChannel& channel, const CBandSection& band) {
    return (channel.TxFrequency + (channel.TxFrequency % 5 == 4 ? 1 : 0)) / band.CounterStep(channel.TxStep);
}

// Beside its counter each side has a word that holds the counter less a base. Zero there means "no frequency".
void SetFrequencies(CRfChannel& channel, const RadioData& data, int rxCounter, Word rxWord, int txCounter,
                    Word txWord) {
    // The steps in the channel must be set already, as they choose the counter step and the
    // offset. The words are only tested for zero; the frequency itself comes from the full
    // counter.
    const CBandSection& band = data.BandSection;
    const Frequency unset = FromMHz(data.CommonSection.IsUhf() ? 450 : 150);
    channel.RxFrequency =
        rxWord == 0 ? unset : rxCounter * band.CounterStep(channel.RxStep) - band.OscillatorOffset(channel.RxStep);
    channel.TxFrequency = txWord == 0 ? unset : txCounter * band.CounterStep(channel.TxStep);
}

std::string FrequencyText(Frequency frequency) {
    // Nine characters in all, such as "146.52000"; a value below 100 MHz is padded on the left.
    return fmt::sprintf("%9.5f", ToMHz(frequency));
}

constexpr Byte kUnprogrammedMark = 0xFF;
constexpr int kZeroFrequencyWord = 0xFFFF;

namespace mobile {

// A side takes 8 bytes: three of counter, a tuning word, a tuning byte and the based word. The
// transmit alignment fills bytes 19 to 24, the end of the record.
constexpr int kFlags = 0, kRxSide = 1, kTxSide = 9, kRxLevel = 17, kShifts = 18, kTxAlignment = 19;
constexpr int kTuneWord = 3, kTuneByte = 5, kBasedCounter = 6; // within a side, behind its three counter bytes
constexpr Bits kBandwidth{7, 6}, kRxStep{3, 2}, kTxStep{1, 0};
constexpr Bits kTxShift = Bit(6), kRxShift = Bit(5);
// The mark falls on the first byte of the receive side. The rest of the record is zero, so both
// based words read as "no frequency".
constexpr std::array<Byte, 3> kUnprogrammed{0x00, kUnprogrammedMark, 0x2E};

// Loading and storing don't share this base, since loading uses the full counter. The step must be
// 0 to 3, as it indexes the array.
int CounterBase(const RadioData& data, int step, int finestStepBase) {
    if (data.CommonSection.IsUhf())
        return 0xA000;
    return std::array{0, 0, 0x8000, finestStepBase}[step];
}

int ReadCounter(ConstBytes side) {
    return Bits{12, 0}.Get(ReadBigEndian(side, 0)) << 6 | side[2] >> 2;
}

// Counter 90001 is 1406 * 64 + 17: the first two bytes become 0x2000 | 1406 = 0x257E and the third
// 17 * 4 + 1 = 0x45. On UHF the based word is 90001 - 0xA000 = 49041. ReadCounter drops the fixed
// bits again. At frequency zero the counter bytes are left alone and stay zero from StoreToImage.
void WriteCounter(Bytes side, Frequency frequency, int counter, int base) {
    if (frequency != 0) {
        WriteBigEndian(side, 0, 0x2000 | Bits{18, 6}.Get(counter));
        side[2] = static_cast<Byte>(counter << 2 | 0b01);
    }
    WriteBigEndian(side, kBasedCounter, frequency == 0 ? kZeroFrequencyWord : counter - base);
}

void WriteTuning(Bytes side, int coarse, int fine, Byte tuneByte) {
    // Coarse 5 and fine 3 give 0xC004 | 0x280 | 0x18 = 0xC29C.
    WriteBigEndian(side, kTuneWord, 0xC004 | Bits{12, 7}.Place(coarse) | Bits{6, 3}.Place(fine));
    side[kTuneByte] = tuneByte;
}

void ApplyRxAlignment(Bytes record, const CRfChannel& channel, const AlignmentData& alignment) {
    const AlignRow& row = alignment.RowFor(channel.RxFrequency);
    // One byte of the row, row[2], serves both sides: its high nibble is the receiver's fine
    // value, its low nibble the transmitter's.
    WriteTuning(record.subspan(kRxSide), row[0], kHighNibble.Get(row[2]), row[3]);
    record[kRxLevel] = alignment.RxLevel(channel.RxFrequency);
}

void ApplyTxAlignment(Bytes record, const CRfChannel& channel, const AlignmentData& alignment) {
    const AlignRow& row = alignment.RowFor(channel.TxFrequency);
    const auto& eeprom = alignment.AlignEeprom;
    const bool wide = (channel.Bandwidth & kWide) != 0;
    WriteTuning(record.subspan(kTxSide), row[1], kLowNibble.Get(row[2]), row[5]);
    // Some values are the row's own; the others are combined with an offset from the EEPROM that
    // is the same for all channels.
    const std::array values{
        row[4],
        ClampSignedOffset(eeprom[2], row[6]),
        ClampSignedOffset(eeprom[1], row[7]),
        wide ? row[9] : row[10],
        wide ? ClampSignedOffset(eeprom[7], row[11]) : ClampSignedOffset(eeprom[6], row[12]),
        row[13],
    };
    CopyBytes(values, record.subspan(kTxAlignment));
}

CRfChannel Load(ConstBytes record, const RadioData& data) {
    const bool programmed = record[kRxSide] != kUnprogrammedMark;
    const Byte shifts = programmed ? record[kShifts] : 0;
    CRfChannel channel{
        .Programmed = programmed,
        .RxStep = static_cast<Byte>(kRxStep.Get(record[kFlags])),
        .TxStep = static_cast<Byte>(kTxStep.Get(record[kFlags])),
        .Bandwidth = static_cast<Byte>(kBandwidth.Get(record[kFlags])),
        .RxShift = kRxShift.Get(shifts) != 0,
        .TxShift = kTxShift.Get(shifts) != 0,
    };
    // Only now, with the steps in the channel, can the counters be turned into frequencies.
    const ConstBytes rx = record.subspan(kRxSide), tx = record.subspan(kTxSide);
    SetFrequencies(channel, data, ReadCounter(rx), ReadBigEndian(rx, kBasedCounter), ReadCounter(tx),
                   ReadBigEndian(tx, kBasedCounter));
    return channel;
}

void Store(Bytes record, const CRfChannel& channel, const RadioData& data) {
    record[kFlags] = static_cast<Byte>(kBandwidth.Place(channel.Bandwidth) | kRxStep.Place(channel.RxStep) |
                                       kTxStep.Place(channel.TxStep));
    record[kShifts] = static_cast<Byte>(kRxShift.Place(channel.RxShift) | kTxShift.Place(channel.TxShift));
    WriteCounter(record.subspan(kRxSide), channel.RxFrequency, RxCounter(channel, data.BandSection),
                 CounterBase(data, channel.RxStep, 0x20000));
    WriteCounter(record.subspan(kTxSide), channel.TxFrequency, TxCounter(channel, data.BandSection),
                 CounterBase(data, channel.TxStep, 0x14000));
    ApplyRxAlignment(record, channel, data.Alignment);
    ApplyTxAlignment(record, channel, data.Alignment);
}

} // namespace mobile

namespace portable {

// A side takes 6 bytes here: three of counter, one of tuning and the based word. The seven
// alignment values end at byte 21, the last of the record.
constexpr int kRxSide = 0, kTxSide = 6, kSteps = 12, kRxLevel = 13, kOptions = 14, kTxAlignment = 15;
constexpr int kTuneByte = 3, kBasedCounter = 4; // within a side, behind its three counter bytes
constexpr Bits kRxStep{7, 6}, kTxStep{5, 4};
constexpr Bits kNearWholeMHz = Bit(3), kTxShift = Bit(2), kRxShift = Bit(1), kIsNarrow = Bit(0);
constexpr Bits kSpareTuneBit = Bit(7), kRxTune{6, 0};
constexpr int kLargestCounter = 0xFFFFF; // far above any band; a damaged record's could overflow a Frequency
constexpr std::array<Byte, 9> kUnprogrammed{kUnprogrammedMark, 0x2E, 0x12, 0, 0, 0, 0x50, 0x2E, 0x47};

// Hardware code 0xB9, the portable UHF radio of kVariants, gets 0x8000. On VHF only step 2 has a
// base.
int CounterBase(const RadioData& data, int step) {
    const CCommonSection& common = data.CommonSection;
    if (common.IsUhf())
        return common.HardwareCode == 0x82 || common.HardwareCode == 0xBA ? 0x10000 : 0x8000;
    return step == 2 ? 0x8000 : 0;
}

// The synthesizer takes the counter as a fraction, a main divider and two swallow counts.
int ReadCounter(ConstBytes side) {
    const int divider = Bits{11, 0}.Get(ReadBigEndian(side, 0));
    // WriteCounter takes the swallow counts off the divider, so each low one is worth 512 + 8 and
    // each high one 512 + 64. The 1600 makes up for the 3 divider counts and the 8 taken off
    // there: 3 * 512 + 8 * 8.
    const int swallowed = 520 * kLowNibble.Get(side[2]) + 576 * kHighNibble.Get(side[2]);
    return std::min(kHighNibble.Get(side[0]) + 512 * divider + swallowed + 1600, kLargestCounter);
}

void WriteCounter(Bytes side, Frequency frequency, int counter, int base) {
    if (frequency == 0) {
        // On the receive side 0xFF in the first byte is also the unprogrammed mark, so a channel
        // with receive frequency 0 loads as not programmed.
        side[0] = side[1] = side[2] = kBlankByte;
        WriteBigEndian(side, kBasedCounter, kZeroFrequencyWord);
        return;
    }
    // Counter 90001 has fraction 1 and whole 11250 - 8 = 11242, which is 175 * 64 + 5 * 8 + 2.
    // That gives high 5, low 2 and divider 175 - 3 - 2 - 5 = 165, and ReadCounter finds 1 + 512 *
    // 165 + 520 * 2 + 576 * 5 + 1600 = 90001. From counter 8768 up the divider cannot become
    // negative.
    const int whole = counter / 8 - 8;
    const int low = Bits{2, 0}.Get(whole), high = Bits{5, 3}.Get(whole);
    WriteBigEndian(side, 0, Bits{14, 12}.Place(counter) | Bits{11, 0}.Place(whole / 64 - 3 - low - high));
    side[2] = static_cast<Byte>(kHighNibble.Place(high) | low);
    WriteBigEndian(side, kBasedCounter, counter - base);
}

void ApplyRxAlignment(Bytes record, const CRfChannel& channel, const AlignmentData& alignment) {
    // Only the low seven bits are set; the top bit is SpareTuneBit, which Store has put there.
    kRxTune.Set(record[kRxSide + kTuneByte], alignment.RowFor(channel.RxFrequency)[0]);
    record[kRxLevel] = alignment.RxLevel(channel.RxFrequency);
}

void ApplyTxAlignment(Bytes record, const CRfChannel& channel, const AlignmentData& alignment) {
    const AlignRow& row = alignment.RowFor(channel.TxFrequency);
    const auto& eeprom = alignment.AlignEeprom;
    // Each pair of EEPROM offsets from 4 on holds wide first and narrow second. The bandwidth is
    // read from the record, so Store must write the options byte before it calls this.
    const int narrow = kIsNarrow.Get(record[kOptions]);
    record[kTxSide + kTuneByte] = row[1];
    const std::array values{
        ClampSignedOffset(eeprom[2], row[2]),
        ClampSignedOffset(eeprom[0], row[3]),
        ClampSignedOffset(eeprom[4 + narrow], row[6]),
        ClampSignedOffset(eeprom[6 + narrow], row[7]),
        ClampSignedOffset(eeprom[8 + narrow], row[8]),
        ClampSignedOffset(eeprom[10 + narrow], row[9]),
        ClampSignedOffset(eeprom[12 + narrow], row[10]),
    };
    CopyBytes(values, record.subspan(kTxAlignment));
}

CRfChannel Load(ConstBytes record, const RadioData& data) {
    const bool programmed = record[kRxSide] != kUnprogrammedMark;
    // An unprogrammed record's option bits are not believed, so such a channel loads as wide,
    // without shifts or spare bits.
    const Byte options = programmed ? record[kOptions] : 0;
    CRfChannel channel{
        .Programmed = programmed,
        .RxStep = static_cast<Byte>(kRxStep.Get(record[kSteps])),
        .TxStep = static_cast<Byte>(kTxStep.Get(record[kSteps])),
        .Bandwidth = kIsNarrow.Get(options) ? kNarrow : kWide,
        .RxShift = kRxShift.Get(options) != 0,
        .TxShift = kTxShift.Get(options) != 0,
        .NearWholeMHz = kNearWholeMHz.Get(options) != 0,
        .SpareTuneBit = static_cast<Byte>(programmed ? kSpareTuneBit.Get(record[kRxSide + kTuneByte]) : 0),
        .SpareOptionBits = static_cast<Byte>(kHighNibble.Get(options)),
    };
    const ConstBytes rx = record.subspan(kRxSide), tx = record.subspan(kTxSide);
    SetFrequencies(channel, data, ReadCounter(rx), ReadBigEndian(rx, kBasedCounter), ReadCounter(tx),
                   ReadBigEndian(tx, kBasedCounter));
    return channel;
}

void Store(Bytes record, const CRfChannel& channel, const RadioData& data) {
    record[kSteps] = static_cast<Byte>(kRxStep.Place(channel.RxStep) | kTxStep.Place(channel.TxStep));
    record[kOptions] = static_cast<Byte>(kHighNibble.Place(channel.SpareOptionBits) |
                                         kNearWholeMHz.Place(channel.NearWholeMHz) | kTxShift.Place(channel.TxShift) |
                                         kRxShift.Place(channel.RxShift) | kIsNarrow.Place(channel.Bandwidth != kWide));
    kSpareTuneBit.Set(record[kRxSide + kTuneByte], channel.SpareTuneBit);
    WriteCounter(record.subspan(kRxSide), channel.RxFrequency, RxCounter(channel, data.BandSection),
                 CounterBase(data, channel.RxStep));
    WriteCounter(record.subspan(kTxSide), channel.TxFrequency, TxCounter(channel, data.BandSection),
                 CounterBase(data, channel.TxStep));
    ApplyRxAlignment(record, channel, data.Alignment);
    ApplyTxAlignment(record, channel, data.Alignment);
}

} // namespace portable
} // namespace

void CRfChannel::SetDefaults(const RadioData& data) {
    *this = {};
    TuneRx(FromMHz(data.CommonSection.IsUhf() ? 450 : 136), data);
    // The split is added to the receive frequency after snapping, so TuneRx has to come first.
    TuneTx(RxFrequency + data.PowerOnMessageSection.DefaultSplit, data);
}

// The flags are judged by the snapped frequency, since that is the one stored. Programmed is left
// to the caller.
void CRfChannel::TuneRx(Frequency frequency, const RadioData& data) {
    const auto [snapped, step] = SnapFrequency(frequency, data);
    RxFrequency = snapped;
    RxStep = step;
    NearWholeMHz = IsNearWholeMHz(snapped);
    RxShift = IsNear921600HzMultiple(snapped);
}

void CRfChannel::TuneTx(Frequency frequency, const RadioData& data) {
    const auto [snapped, step] = SnapFrequency(frequency, data);
    TxFrequency = snapped;
    TxStep = step;
    // On UHF the transmit shift keeps the value it had, for instance the one loaded from the
    // record.
    if (!data.CommonSection.IsUhf())
        TxShift = IsNear80139HzMultiple(snapped);
}

void CRfChannel::LoadFromImage(ConstBytes record, const RadioData& data) {
    const auto load = data.IsPortable ? portable::Load : mobile::Load;
    *this = load(record, data);

    // A damaged record can give a frequency that no record can hold. Take on what a save would make of it, so that
    // the frequency shown is the one that goes to the radio.
    constexpr int kMostRounds = 4;
    // The mobile's record is the longer, so one buffer serves both models.
    std::array<Byte, ChannelRecordSize(false)> saved{};
    // Ends as soon as a save and a load change nothing, or when the channel comes back
    // unprogrammed; after four rounds the last result stands. The alignment need not be loaded
    // yet, because the tuning values it puts into the buffer are not read back.
    for (int round = 0; round < kMostRounds && Programmed; ++round) {
        StoreToImage(saved, data);
        const CRfChannel reloaded = load(saved, data);
        if (reloaded == *this)
            break;
        *this = reloaded;
    }
}

void CRfChannel::StoreToImage(Bytes record, const RadioData& data) const {
    // The unprogrammed patterns are shorter than a record, and the mobile's WriteCounter skips
    // bytes at frequency zero, so both count on the zeros.
    std::ranges::fill(record, 0);
    if (!Programmed)
        CopyBytes(data.IsPortable ? ConstBytes(portable::kUnprogrammed) : ConstBytes(mobile::kUnprogrammed), record);
    else if (data.IsPortable)
        portable::Store(record, *this, data);
    else
        mobile::Store(record, *this, data);
}

std::string CRfChannel::RxText() const {
    return FrequencyText(RxFrequency);
}

std::string CRfChannel::TxText() const {
    return FrequencyText(TxFrequency);
}

} // namespace tl58
