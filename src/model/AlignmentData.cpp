#include "model/AlignmentData.h"

#include <algorithm>

namespace tl58 {
namespace {

// The table in the adjustment block: centre, levels, then each point with its row behind it, and a last point.
constexpr int kLevelOffset = 2;

constexpr int PointOffset(int point, const ModelProfile& profile) {
    return 5 + (2 + profile.AlignRowSize) * point;
}

constexpr int InAlignUnits(Frequency frequency) {
    return frequency / FromMHz(0.1);
}

using DefaultRows = std::array<AlignRow, 8>;

constexpr DefaultRows kMobileRows{{
    {0x00, 0x00, 0x8B, 0x85, 0x00, 0x00, 0x1A, 0x03, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x89, 0x84, 0x00, 0x00, 0x13, 0x02, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x86, 0x83, 0x00, 0x00, 0x0D, 0x01, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x83, 0x81, 0x00, 0x00, 0x08, 0x01, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x02, 0x01, 0x00, 0x00, 0x88, 0x82, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x05, 0x02, 0x00, 0x00, 0x8C, 0x84, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x08, 0x04, 0x00, 0x00, 0x8F, 0x85, 0x00, 0x00, 0x00},
}};

constexpr DefaultRows kPortableUhfRows{{
    {0x00, 0x00, 0x08, 0x13, 0x00, 0x00, 0x84, 0x09, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x04, 0x0E, 0x00, 0x00, 0x83, 0x07, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x82, 0x04, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x81, 0x02, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x03, 0x82, 0x00, 0x00, 0x01, 0x82, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x07, 0x87, 0x00, 0x00, 0x02, 0x84, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x0B, 0x8B, 0x00, 0x00, 0x04, 0x84, 0x00, 0x00, 0x00},
}};

constexpr DefaultRows kPortableVhfRows{{
    {0x00, 0x00, 0x12, 0x13, 0x00, 0x00, 0x22, 0x09, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x0B, 0x0E, 0x00, 0x00, 0x19, 0x06, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x06, 0x09, 0x00, 0x00, 0x11, 0x04, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x06, 0x02, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x03, 0x82, 0x00, 0x00, 0x8A, 0x82, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x10, 0x87, 0x00, 0x00, 0x94, 0x84, 0x00, 0x00, 0x00},
    {0x00, 0x00, 0x2A, 0x8B, 0x00, 0x00, 0x9F, 0x84, 0x00, 0x00, 0x00},
}};

} // namespace

void AlignmentData::SetDefaults(bool isPortable, bool isUhf) {
    const auto set = [this](Word center, std::array<Byte, 3> level, std::array<Word, 9> points,
                            const DefaultRows& rows) {
        *this = {.AlignCenter = center, .AlignLevel = level};
        std::ranges::copy(points, AlignPoints.begin());
        std::ranges::copy(rows, AlignRows.begin());
    };
    if (!isPortable && isUhf)
        set(4700, {100, 40, 35}, {4500, 4550, 4600, 4650, 4700, 4750, 4800, 4850, 4900}, kMobileRows);
    else if (!isPortable)
        set(1620, {100, 40, 35}, {1500, 1530, 1560, 1590, 1620, 1650, 1680, 1710, 1740}, kMobileRows);
    else if (isUhf)
        set(4701, {124, 19, 10}, {4500, 4550, 4600, 4650, 4700, 4770, 4830, 4898, 4970}, kPortableUhfRows);
    else
        set(1610, {100, 54, 47}, {1480, 1510, 1550, 1580, 1610, 1650, 1680, 1740, 1770}, kPortableVhfRows);
}

void AlignmentData::LoadEeprom(const RadioImage& image, const ModelProfile& profile) {
    CopyBytes(image.At(profile.AlignEepromAddress, profile.AlignEepromSize), AlignEeprom);
}

void AlignmentData::LoadAdjustment(ConstBytes block, const ModelProfile& profile) {
    AlignCenter = ReadBigEndian(block, 0);
    CopyBytes(block.subspan(kLevelOffset, AlignLevel.size()), AlignLevel);
    for (int i = 0; i <= profile.AlignRowCount; ++i)
        AlignPoints[i] = ReadBigEndian(block, PointOffset(i, profile));
    for (int i = 0; i < profile.AlignRowCount; ++i)
        CopyBytes(block.subspan(PointOffset(i, profile) + 2, profile.AlignRowSize), AlignRows[i]);
}

void AlignmentData::AdoptRadioTable(ConstBytes pages, const ModelProfile& profile) {
    constexpr int kMarkOffset = 0x7B;
    constexpr std::array<Byte, 4> kNeverAligned{0xFF, 0xFF, 0x59, 0x63};
    if (!std::ranges::equal(pages.subspan(kMarkOffset, kNeverAligned.size()), kNeverAligned))
        LoadAdjustment(pages, profile);
}

void AlignmentData::StoreAdjustment(Bytes block, const ModelProfile& profile) const {
    WriteBigEndian(block, 0, AlignCenter);
    CopyBytes(AlignLevel, block.subspan(kLevelOffset));
    for (int i = 0; i <= profile.AlignRowCount; ++i)
        WriteBigEndian(block, PointOffset(i, profile), AlignPoints[i]);
    for (int i = 0; i < profile.AlignRowCount; ++i)
        CopyBytes(ConstBytes(AlignRows[i]).first(profile.AlignRowSize), block.subspan(PointOffset(i, profile) + 2));
}

const AlignRow& AlignmentData::RowFor(Frequency frequency) const {
    std::size_t lastFilled = 0;
    for (std::size_t row = 0; row < AlignRows.size(); ++row) {
        if (InAlignUnits(frequency) <= AlignPoints[row + 1])
            return AlignRows[row];
        if (AlignPoints[row + 1] > AlignPoints[row])
            lastFilled = row;
    }
    return AlignRows[lastFilled];
}

Byte AlignmentData::RxLevel(Frequency frequency) const {
    const int distance = InAlignUnits(frequency) - AlignCenter;
    const int slope = distance > 0 ? AlignLevel[1] : AlignLevel[2];
    return static_cast<Byte>(std::clamp(AlignLevel[0] + distance * slope / 100, 0, 255));
}

Byte ClampSignedOffset(Byte base, Byte offset) {
    constexpr Bits kMinus = Bit(7), kSize{6, 0};
    const int room = kMinus.Get(offset) ? base : 255 - base;
    kSize.Set(offset, std::min(kSize.Get(offset), room));
    return offset;
}

} // namespace tl58
