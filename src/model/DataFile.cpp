/*
 * Moves a data file's bytes into the radio image and adjustment buffer and back. Decoding picks
 * the mobile or portable path by the hardware code in the header, copies the ranges that path
 * knows, then sets the model and unpacks the image into the sections. Encoding copies the image
 * and lays the adjustment buffer over it. Refusals come before the first write, so a refused file
 * changes nothing.
 */
#include "model/DataFile.h"

#include <algorithm>

namespace tl58 {
namespace {

constexpr char kReadFailure[] = "Problem reading from file";

// File offsets, which are also image addresses.
constexpr std::size_t kHeaderEnd = 0x480;
constexpr std::size_t kPortableIdentity = kPortableProfile.IdentityAddress;
constexpr std::size_t kPortableFiveTone = kPortableProfile.FiveToneCommonAddress;
constexpr std::size_t kPortableEnd = 0x5880;
constexpr std::size_t kMobileFiveTone = kMobileProfile.FiveToneCommonAddress;
constexpr std::size_t kExtendedRegion = 0x6000;
constexpr std::size_t kAdjustment = kMobileProfile.IdentityAddress;

// As much as the file has of the range.
ConstBytes Piece(ConstBytes file, std::size_t begin, std::size_t end) {
    // Both ends are clamped to the file: for 100 bytes and a range from 200 to 300 this gives an
    // empty span, not an access past the end.
    return file.first(std::min(end, file.size())).subspan(std::min(begin, file.size()));
}

Refusal ReadMobile(ConstBytes file, RadioData& data) {
    if (file.size() <= kMobileFiveTone)
        return kReadFailure;
    data.RadioImage.Write(0, Piece(file, 0, kExtendedRegion));
    // Without a mobile type code the rest of the file is skipped, and both the extended region and
    // the adjustment buffer keep what they held.
    if (IsMobileTypeCode(file[kTypeCodeAddress])) {
        data.RadioImage.Write(kExtendedRegion, Piece(file, kExtendedRegion, kAdjustment));
        data.AdjustmentBuffer.Write(0, Piece(file, kAdjustment, kDataFileSize));
        data.RadioImage.Write(kAdjustment, data.AdjustmentBuffer);
    }
    return std::nullopt;
}

Refusal ReadPortable(ConstBytes file, RadioData& data, const Variant& variant, const DefaultFileSource& defaultFile) {
    if (file.size() < kPortableIdentity)
        return kReadFailure;
    // The substitute stays in a named local because fiveToneFile only views its bytes.
    const FileBytes substitute = file.size() < kPortableEnd ? defaultFile(variant) : FileBytes{};
    const ConstBytes fiveToneFile = file.size() < kPortableEnd ? ConstBytes(substitute) : file;
    if (fiveToneFile.size() < kPortableEnd)
        return kReadFailure;

    data.RadioImage.Write(0, Piece(file, 0, kPortableIdentity));
    // A portable's first adjustment block is filled from its identity address, so the write from
    // the file's tail further down starts one block later.
    data.AdjustmentBuffer.Write(0, Piece(file, kPortableIdentity, kPortableFiveTone));
    data.RadioImage.Write(kPortableIdentity, data.AdjustmentBuffer.Block(0));
    data.RadioImage.Write(kPortableFiveTone, Piece(fiveToneFile, kPortableFiveTone, kPortableEnd));
    // The rest means nothing to a portable, but a save must give it back, not what other data left in its place.
    data.RadioImage.Write(kPortableEnd, Piece(file, kPortableEnd, kAdjustment));
    data.AdjustmentBuffer.Write(kBlockSize, Piece(file, kAdjustment + kBlockSize, kDataFileSize));
    return std::nullopt;
}

} // namespace

Refusal DecodeDataFile(ConstBytes file, RadioData& data, const DefaultFileSource& defaultFile) {
    if (file.size() < kHeaderEnd)
        return kReadFailure;
    const Variant* variant = FindVariant(file[kHardwareCodeAddress]);
    if (variant == nullptr)
        return kHardwareMismatch;
    if (Refusal refusal =
            variant->IsPortable ? ReadPortable(file, data, *variant, defaultFile) : ReadMobile(file, data))
        return refusal;

    data.SetModel(variant->IsPortable);
    UnpackImage(data);
    UnpackImageExtra(data, AlignmentTable::Load);
    return std::nullopt;
}

FileBytes EncodeDataFile(const RadioData& data) {
    FileBytes file(data.RadioImage.begin(), data.RadioImage.end());
    CopyBytes(data.AdjustmentBuffer, Bytes(file).subspan(kAdjustment));
    // An image with an unknown hardware code is treated like a portable's, so the first block goes
    // to both places.
    const Variant* variant = FindVariant(file[kHardwareCodeAddress]);
    if (variant == nullptr || variant->IsPortable)
        CopyBytes(data.AdjustmentBuffer.Block(0), Bytes(file).subspan(kPortableIdentity));
    return file;
}

} // namespace tl58
