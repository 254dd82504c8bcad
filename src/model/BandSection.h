// The band page: the synthesizer's steps and the receiver's IF. It is factory data, so it is decoded but never stored.
#pragma once

#include "model/Frequency.h"
#include "model/RadioImage.h"

namespace tl58 {

struct CBandSection {
    Byte StepCode = 0;
    // By step selector.
    std::array<Frequency, 4> IfOffset{};
    std::array<bool, 4> IfSign{}; // set when the local oscillator runs above the received frequency

    void SetDefaults(bool isPortable, bool isUhf);
    void LoadFromImage(const RadioImage& image);
    // The band page of a new radio.
    void WriteDefaultImage(RadioImage& image, bool isPortable, bool isUhf) const;

    Frequency CounterStep(int selector) const;
    Frequency OscillatorOffset(int selector) const {
        return IfSign[selector] ? IfOffset[selector] : -IfOffset[selector];
    }
};

} // namespace tl58
