#include "service/Alignment.h"

#include "link/protocol/ReadFromRadio.h"
#include "link/protocol/SendToRadio.h"

namespace tl58 {

std::vector<Byte> AlignedRadio::Values() const {
    const ModelProfile& profile = ProfileOf(IsPortable);
    const ConstBytes values = Eeprom.At(profile.AlignEepromAddress, profile.AlignEepromSize);
    return {values.begin(), values.end()};
}

Outcome ReadAlignment(RadioLink& link, const TransferSettings& settings, AlignedRadio& radio) {
    return link.Run([&] {
        radio.Eeprom = ReadEeprom(link, settings.MobileLayout);
        if (const Variant* variant = IdentifyRadio(radio.Eeprom))
            radio.IsPortable = variant->IsPortable;
        else if (!settings.ManufacturerMode)
            link.Refuse(kHardwareMismatch);
        CheckRadioPassword(link, radio.Eeprom);
    });
}

Outcome WriteAlignment(RadioLink& link, const TransferSettings& settings, const AlignedRadio& radio,
                       ConstBytes values) {
    const MemoryLayout& layout = settings.Layout(radio.IsPortable);
    RadioImage next = radio.Eeprom;
    next.Write(ProfileOf(radio.IsPortable).AlignEepromAddress, values);
    UpdateHeaderChecksum(next, layout);

    // A word may be the new one already, from an attempt that failed.
    const auto checkRadio = [&](int word) {
        const Word value = link.ReadWord(word, kWordWrite);
        if (value != radio.Eeprom.EepromWord(word) && value != next.EepromWord(word))
            link.Refuse("This is not the radio whose alignment was read.");
    };
    return link.Run([&] {
        constexpr int kLastHeaderWord = kHardwareCodeAddress / 2;
        WakeRadio(link);
        link.User().ShowStatus(kPleaseWait, {});
        for (int word = layout.ChecksumFirstWord; word <= kLastHeaderWord; ++word)
            checkRadio(word);
        for (int word = layout.ChecksumFirstWord; word <= kLastHeaderWord; ++word) {
            if (next.EepromWord(word) != radio.Eeprom.EepromWord(word)) {
                link.WriteWord(word, next.EepromWord(word));
                link.Pause(kWordWrite.Pause);
            }
        }
        link.WriteWord(layout.ChecksumWord(), next.EepromWord(layout.ChecksumWord()));
        link.FinalPause();
    });
}

} // namespace tl58
