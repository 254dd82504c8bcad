/*
 * Keeps the DTMF settings in step with fixed addresses of the image. Loading and storing share
 * ForEachString, so the ANI codes, dial digits and tags have one address list for both directions;
 * the paging codes follow as big-endian words.
 */
#include "model/DialMemorySection.h"

#include <fmt/printf.h>

#include <algorithm>

namespace tl58 {
namespace {

constexpr int kDtmfOptionsAddress = 0x180;
constexpr int kPagingOptionsAddress = 0x181;
constexpr int kPagingCodesAddress = 0x232;

template <typename Visit>
void ForEachString(CDialMemorySection& section, Visit visit) {
    visit(0x182, section.AniCode);
    visit(0x18A, section.AniCodePttOff);
    for (int i = 0; i < kDialMemoryCount; ++i) {
        // Eight bytes a memory: digits run from 0x192 to 0x1E1, tags from 0x1E2 to 0x231, just
        // before the paging codes.
        visit(0x192 + 8 * i, section.DialDigits[i]);
        visit(0x1E2 + 8 * i, section.DialTags[i]);
    }
}

} // namespace

void CDialMemorySection::SetDefaults() {
    *this = {};
    // The last memory is number 0: index 9 gives 10 % 10.
    for (int i = 0; i < kDialMemoryCount; ++i)
        DialTags[i] = MakeRadioText(fmt::sprintf("DIAL   %d", (i + 1) % 10));
    PagingCodes.fill(0x0FFF);
}

void CDialMemorySection::LoadFromImage(const RadioImage& image) {
    DtmfOptions = image[kDtmfOptionsAddress];
    PagingOptions = image[kPagingOptionsAddress];
    ForEachString(*this, [&](int address, Bytes string) { image.Read(address, string); });
    for (int i = 0; i < kPagingCodeCount; ++i)
        PagingCodes[i] = ReadBigEndian(image, kPagingCodesAddress + 2 * i);
}

// Changes the section as well as the image, which is why storing is not const here: paging options
// of 0xC2 become 0x42 in both.
void CDialMemorySection::StoreToImage(RadioImage& image) {
    Bits{7, 6}.Set(PagingOptions, 0b01); // the radio needs answer back off and auto reset on
    image[kDtmfOptionsAddress] = DtmfOptions;
    image[kPagingOptionsAddress] = PagingOptions;
    ForEachString(*this, [&](int address, ConstBytes string) { image.Write(address, string); });
    for (int i = 0; i < kPagingCodeCount; ++i)
        WriteBigEndian(image, kPagingCodesAddress + 2 * i, PagingCodes[i]);
}

bool CDialMemorySection::HasPagingOn() const {
    return std::ranges::any_of(PagingCodes, [](Word code) { return kPagingOn.Get(code) != 0; });
}

} // namespace tl58
