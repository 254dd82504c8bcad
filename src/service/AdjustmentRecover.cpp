/*
 * Restores a mobile radio's adjustment data by merging what the radio still holds with the data in
 * memory, then writing the result back. ReadFactoryData reads the radio and checks that it is the
 * right kind, Rebuild merges the pieces into the image and packs it, and WriteRadio sends it once
 * the user has confirmed. All of it runs inside link.Run, which yields the outcome.
 */
#include "service/AdjustmentRecover.h"

#include "link/protocol/ForcedWords.h"
#include "link/protocol/ReadFromRadio.h"
#include "link/protocol/SendToRadio.h"

#include <algorithm>

namespace tl58 {
namespace {

constexpr int kUnwritableWord = 0x76;

// What the radio still has of its own, piece by piece: {address, size}.
constexpr std::pair<int, int> kFactoryPieces[] = {
    {0x00, 2}, // processor version
    {0x06, 8}, // checksummed words before the alignment values
    {kMobileProfile.AlignEepromAddress, kMobileProfile.AlignEepromSize}, // alignment values
    {kMobileProfile.IdentityAddress, 263},                               // alignment table
    {kMobileProfile.IdentityAddress + 263, 117},                         // the rest, up to the serial number
};

RadioImage ReadFactoryData(RadioLink& link, const MemoryLayout& layout, const RadioData& data) {
    RadioImage radio = ReadEeprom(link, layout);
    const Variant* variant = FindVariant(radio[kHardwareCodeAddress]);
    // A hardware code that is not known gives a null variant; then the family code alone decides
    // here, and the hardware comparison below is skipped.
    if (IsPortableFamily(radio[kFamilyCodeAddress] & kFamilyMask) || (variant != nullptr && variant->IsPortable))
        link.Refuse("Adjustment Recover is for the mobile radio only.");
    if (variant != nullptr && variant->HardwareCode != data.CommonSection.HardwareCode)
        link.Refuse(kHardwareMismatch);
    if (radio[kPasswordAddress] != kBlankByte)
        CheckRadioPassword(link, radio);
    // These pages are added to the image that ReadEeprom filled, so the pieces can all be taken
    // from one place.
    for (int block = kMobileIdentityBlock; block < kMobileEndBlock; ++block)
        link.ReadPage(block, radio.Block(block), kPageRead);
    return radio;
}

void Rebuild(RadioLink& link, RadioData& data, const RadioImage& radio, const MemoryLayout& layout) {
    RadioImage& image = data.RadioImage;
    // The buffer goes in first as a fallback, and the radio's own pieces are then laid over it.
    image.Write(kMobileProfile.IdentityAddress, data.AdjustmentBuffer);
    for (const auto& [address, size] : kFactoryPieces)
        if (std::ranges::count(radio.At(address, size), kBlankByte) != size)
            image.Write(address, radio.At(address, size));
    // The buffer now takes back the merged bytes, which the alignment table below is built from.
    image.Read(kMobileProfile.IdentityAddress, data.AdjustmentBuffer);
    data.Alignment.LoadEeprom(image, kMobileProfile);
    data.Alignment.AdoptRadioTable(data.AdjustmentBuffer, kMobileProfile);

    if (const Refusal refusal = PackImage(data, layout))
        link.Refuse(*refusal);
    // Done after packing, so that the checksum is that of the finished image.
    UpdateHeaderChecksum(image, layout);
}

void WriteRadio(RadioLink& link, RadioData& data) {
    const RadioImage& image = data.RadioImage;
    link.ForgetFailures();
    // The end marker is blanked before anything else and written again as the very last word, so a
    // transfer that breaks off in between leaves the radio without it.
    link.WriteWord(kEndMarkerWord, 0xFFFF);
    link.ShowBlock(Direction::Send, 0, kMobileEndBlock);
    for (int word = 0; word < kEndMarkerWord; ++word) {
        if (word != kUnwritableWord) {
            WriteImageWord(link, image, word);
            link.Pause(kWordWrite.Pause);
        }
    }
    // Sent after the image's words, so these values are the ones that remain where both name the
    // same word.
    for (const auto& [word, value] : ForceWords(data))
        link.WriteWord(word, value);

    for (int block = kFirstFlashBlock; block < kMobileEndBlock; ++block) {
        // Below the identity block, pages without data are skipped; from it on every page is
        // written, whatever it holds.
        if (HoldsData(block, image, false) || block >= kMobileIdentityBlock) {
            link.ForgetFailures();
            link.WritePage(block, image.Block(block));
            link.Pause(kPageWrite.Pause);
        }
        // Stands outside the condition so that skipped pages count as progress too.
        link.ShowBlock(Direction::Send, block + 1, kMobileEndBlock);
    }
    link.WriteWord(kEndMarkerWord, kEndMarker);
    link.FinalPause();
}

} // namespace

Outcome RecoverAdjustment(RadioLink& link, RadioData& data, const std::function<bool()>& confirm) {
    return link.Run([&] {
        const MemoryLayout layout = StandardLayout(false);
        Rebuild(link, data, ReadFactoryData(link, layout, data), layout);
        // Asked after the merge has succeeded and before WriteRadio begins.
        if (!confirm())
            RadioLink::End(Outcome::Cancelled);
        WriteRadio(link, data);
        // Reached only after the write, this brings the unpacked fields into line with the image
        // just sent.
        UnpackImage(data);
        UnpackImageExtra(data, AlignmentTable::Load);
    });
}

} // namespace tl58
