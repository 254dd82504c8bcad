#include "link/protocol/ReadFromRadio.h"

#include "link/protocol/BlockStream.h"

namespace tl58 {
namespace {

constexpr Retry kWordRead{10, kUploadError, 3ms};

// Reads the wanted blocks from `first` up to `end`, and counts through the others.
void ReadBlocks(RadioLink& link, RadioImage& image, int first, int end, int total,
                const std::function<bool(int)>& wanted) {
    link.ShowBlock(Direction::Read, first, total);
    for (int block = first; block < end; ++block) {
        if (wanted(block))
            link.ReadPage(block, image.Block(block), kPageRead);
        link.ShowBlock(Direction::Read, std::min(block + 1, total), total);
        link.Pause(kPageRead.Pause);
    }
}

void ReadPages(RadioLink& link, const TransferSettings& settings, RadioData& data) {
    RadioImage& image = data.RadioImage;
    const MemoryLayout& layout = settings.Layout(data.IsPortable);
    const int first = settings.MobileLayout.LastEepromBlock() + 1;
    const bool asItIs = settings.RomEditTransfer || settings.ManufacturerMode;
    const bool readAll = asItIs || (!data.IsPortable && layout.FlashStart != kMobileFlashStart);
    const auto wanted = [&](int block) {
        return readAll || block == layout.IdentityBlock || HoldsData(block, image, data.IsPortable);
    };

    if (data.IsPortable) {
        ReadBlocks(link, image, first, kPortableEndBlock, kPortableEndBlock, wanted);
    } else {
        constexpr int kBlocksWithoutExtension = 192;
        const int total = IsMobileTypeCode(image[kTypeCodeAddress]) ? layout.BlockCount() : kBlocksWithoutExtension;
        ReadBlocks(link, image, first, layout.BlockCount(), total, wanted);
        ReadBlocks(link, image, kMobileIdentityBlock, kMobileEndBlock, kMobileEndBlock - 1, [](int) { return true; });
    }

    const ModelProfile& profile = data.Profile();
    data.AdjustmentBuffer.Write(0, image.At(profile.IdentityAddress, profile.IdentitySize));
    // A normal send fetches the radio's own alignment table, so the data keeps the one it had. The sends that follow
    // the other reads fetch none, and would tune every channel for some other radio.
    if (asItIs)
        data.Alignment.AdoptRadioTable(data.AdjustmentBuffer, profile);
    else
        data.Alignment.StoreAdjustment(data.AdjustmentBuffer, profile);
    if (data.IsPortable)
        image.Write(profile.IdentityAddress, data.AdjustmentBuffer.Block(0));
}

void Read(RadioLink& link, const TransferSettings& settings, RadioData& data) {
    if (settings.MobileLayout.IsSmallMemory) {
        data.RadioImage = {};
        ReadBlockStream(link, settings.MobileLayout, data);
        UnpackImage(data);
        return;
    }

    data.RadioImage = ReadEeprom(link, settings.MobileLayout);
    if (const Variant* variant = IdentifyRadio(data.RadioImage))
        data.SetModel(variant->IsPortable);
    else if (!settings.ManufacturerMode)
        link.Refuse(kHardwareMismatch);
    CheckRadioPassword(link, data.RadioImage);

    ReadPages(link, settings, data);
    UnpackImage(data);
    UnpackImageExtra(data, AlignmentTable::Keep);
    link.FinalPause();
}

} // namespace

Outcome ReadFromRadio(RadioLink& link, const TransferSettings& settings, RadioData& data) {
    return link.Run([&] {
        RadioData next = data;
        Read(link, settings, next);
        data = next;
    });
}

RadioImage ReadEeprom(RadioLink& link, const MemoryLayout& layout) {
    Word first = 0;
    const Reply reply = link.ReadEepromWord(0, first);
    if (reply != Reply::Ok)
        link.AwaitRadioReady(Direction::Read);
    link.User().ShowStatus(kPleaseWait, {});
    // The start uses up one of the allowed failures, and so do a wrong reply and the handshake.
    for (int used = 1 + (reply != Reply::Ok) + (reply == Reply::Failed); used > 0; --used)
        link.CountFailure(kWordRead);

    RadioImage image;
    for (int word = 0; word <= layout.EepromEnd; ++word) {
        image.SetEepromWord(word, word == 0 && reply == Reply::Ok ? first : link.ReadWord(word, kWordRead));
        link.ShowBlock(Direction::Read, layout.LastEepromBlock(), layout.BlockCount());
        link.Pause(kWordRead.Pause);
    }
    return image;
}

const Variant* IdentifyRadio(const RadioImage& eeprom) {
    const Variant* variant = FindVariant(eeprom[kHardwareCodeAddress]);
    const int family = eeprom[kFamilyCodeAddress] & kFamilyMask;
    if (variant == nullptr || variant->IsPortable)
        return IsPortableFamily(family) ? variant : nullptr;
    const bool isMobile =
        IsMobileFamily(family) && IsMobileTypeCode(eeprom[kTypeCodeAddress]) && !Bit(7).Get(eeprom[0x2A]);
    return isMobile ? variant : nullptr;
}

void CheckRadioPassword(RadioLink& link, const RadioImage& eeprom) {
    RadioText password{};
    eeprom.Read(kPasswordAddress, password);
    if (password[0] == 0)
        return;
    const auto typed = link.User().AskRadioPassword();
    if (!typed || typed->empty() || MakeRadioText(*typed) != password)
        link.Refuse("Password mismatched!");
}

} // namespace tl58
