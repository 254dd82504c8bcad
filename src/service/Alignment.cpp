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
        std::vector<int> changed;
        for (int word = layout.ChecksumFirstWord; word <= kLastHeaderWord; ++word)
            if (next.EepromWord(word) != radio.Eeprom.EepromWord(word))
                changed.push_back(word);
        // The checksum goes last, and the bar is full only once it is written.
        const int total = static_cast<int>(changed.size()) + 1;
        const auto showWritten = [&](int count) { link.User().ShowProgress({{}, count, 0, total}); };
        for (std::size_t i = 0; i < changed.size(); ++i) {
            showWritten(static_cast<int>(i));
            link.WriteWord(changed[i], next.EepromWord(changed[i]));
            link.Pause(kWordWrite.Pause);
        }
        showWritten(total - 1);
        link.WriteWord(layout.ChecksumWord(), next.EepromWord(layout.ChecksumWord()));
        showWritten(total);
        link.FinalPause();
    });
}

} // namespace tl58
