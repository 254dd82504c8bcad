// What steers a read or a send, and which blocks of a radio hold data.
#pragma once

#include "model/MemoryLayout.h"

#include <string>

namespace tl58 {

struct TransferSettings {
    MemoryLayout MobileLayout = StandardLayout(false); // also serves until the radio is known
    MemoryLayout PortableLayout = StandardLayout(true);
    // Any radio is accepted, and factory data is transferred too.
    bool ManufacturerMode = false;
    // Each mobile radio that is sent to gets the next serial number.
    bool ServiceMode = false;
    // For the ROM editor: every block is read, and the image goes out as it stands.
    bool RomEditTransfer = false;
    // The one block to send, in hexadecimal as typed.
    std::optional<std::string> OnlyOneBlock;

    const MemoryLayout& Layout(bool isPortable) const { return isPortable ? PortableLayout : MobileLayout; }
};

constexpr int kMobileIdentityBlock = 254;
constexpr int kMobileEndBlock = 257;
constexpr int kPortableIdentityBlock = 167;
constexpr int kPortableEndBlock = 177;

// The header, the groups and channels as far as they are used, and the 5-Tone area.
inline bool HoldsData(int block, const RadioImage& image, bool isPortable) {
    const bool isFiveTone = isPortable ? block > kPortableIdentityBlock : block >= 185 && block <= 191;
    return block <= image[kLastGroupBlockAddress] ||
           (block >= kFirstChannelBlock && block <= image[kLastChannelBlockAddress]) || isFiveTone;
}

} // namespace tl58
