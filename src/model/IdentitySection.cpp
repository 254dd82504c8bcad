/*
 * Converts the serial number between its text and four packed bytes, one nibble per character, and
 * formats the processor version. Loading may put a prefix in front that depends on the hardware
 * and family codes, so the common section has to be loaded first; storing drops it again.
 * CompleteSerialNumber checks typed text against the same pattern.
 */
#include "model/IdentitySection.h"

#include "model/RadioData.h"

#include <fmt/printf.h>

namespace tl58 {
namespace {

constexpr std::string_view kLetters = "BCDEFGHIJKLMNQRS"; // by their 4-bit code
constexpr std::size_t kLetterPosition = 1;

using PackedSerial = std::array<Byte, 4>;

std::string_view Prefix(const PackedSerial& packed, const CCommonSection& common) {
    const int letter = kLowNibble.Get(packed[0]);
    // The second byte must not exceed 0x99. Beyond that, letter B needs it to be nonzero, and of
    // the other letters only Q, R and S (codes 13 to 15) qualify.
    const bool wanted = packed[1] <= 0x99 && (letter == 0 ? packed[1] != 0 : letter >= 13);
    const bool mobile = wanted && IsMobileFamily(common.FamilyCode);
    const bool portable = wanted && IsPortableFamily(common.FamilyCode);
    switch (common.HardwareCode) {
    case kMobileUhfHardware: return mobile ? "4E" : "";
    case kMobileVhfHardware: return mobile ? "4D" : "";
    case kPortableUhfHardware: return portable ? "1F" : "";
    case kPortableVhfHardware: return portable ? "1E" : "";
    default: return "";
    }
}

// Code 0 for a character that is no serial-number letter.
int LetterCode(char letter) {
    const auto code = kLetters.find(letter);
    // Such a character is packed like B and reads back as B.
    return code == std::string_view::npos ? 0 : static_cast<int>(code);
}

} // namespace

void CIdentitySection::LoadFromImage(const RadioImage& image, ConstBytes identity, const RadioData& data) {
    PackedSerial packed{};
    for (std::size_t i = 0; i < packed.size(); ++i)
        packed[i] = identity[data.Profile().SerialNumberOffsets[i]];

    CpuVersion = fmt::sprintf("%02X.%02X", image[1], image[0]);
    SerialNumber = fmt::sprintf("%s%c%c%02X%02X%02X", Prefix(packed, data.CommonSection),
                                DtmfDigitToChar(kHighNibble.Get(packed[0])), kLetters[kLowNibble.Get(packed[0])],
                                packed[1], packed[2], packed[3]);
}

void CIdentitySection::StoreToImage(Bytes identity, const ModelProfile& profile) const {
    // Every character that a load can show packs back to its own code, so an untouched number keeps its bytes.
    const std::string text = StoredSerialNumber();
    PackedSerial packed{};
    // "0N010000" becomes 0C 01 00 00, N being code 12. A shorter text leaves the remaining nibbles
    // zero.
    for (std::size_t i = 0; i < text.size(); ++i)
        WriteNibble(packed, i, i == kLetterPosition ? LetterCode(text[i]) : HexDigitValue(text[i]));
    for (std::size_t i = 0; i < packed.size(); ++i)
        identity[profile.SerialNumberOffsets[i]] = packed[i];
}

std::string CIdentitySection::StoredSerialNumber() const {
    // The minimum keeps the subtraction from wrapping for a text shorter than 8 characters, which
    // is then returned whole.
    return SerialNumber.substr(SerialNumber.size() - std::min(SerialNumber.size(), kSerialNumberLength));
}

std::string CompleteSerialNumber(std::string_view typed) {
    std::string serial(kSerialNumberLength, '0');
    if (typed.size() > serial.size())
        return {};
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // "3Q12" ends as "3Q120000"; O, P and lowercase letters are refused in the second
        // position.
        const std::string_view allowed = i == kLetterPosition ? kLetters : "0123456789";
        if (allowed.find(typed[i]) == std::string_view::npos)
            return {};
        serial[i] = typed[i];
    }
    return serial;
}

} // namespace tl58
