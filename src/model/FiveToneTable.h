// The 5-Tone frequencies and times: four fixed tone sets and the user's own.
#pragma once

#include "model/ModelProfile.h"
#include "model/RadioImage.h"

namespace tl58 {

constexpr int kToneCount = 16;
constexpr int kToneSetCount = 5;
constexpr int kUserToneSet = 4;

struct ToneSet {
    std::array<int, kToneCount> Tones{}; // Hz; only the user's are stored
    int PeriodTime = 0;                  // ms
    int GapTime = 0;                     // ms, stored in steps of 5
};

struct CFiveToneTable {
    std::array<ToneSet, kToneSetCount> Sets;
    // The radio's own constants; loaded only.
    Word ToneBase = 0;        // a tone word counts this many ten-thousandths of a Hz
    Word WindowBase = 0;      // a window word counts this many ten-thousandths of a microsecond
    Byte WindowTolerance = 0; // tenths of a percent

    void LoadFromImage(const RadioImage& image, const ModelProfile& profile);
    void StoreToImage(RadioImage& image, const ModelProfile& profile) const;
    // Writes the fixed part of a new radio's table, and takes on its values and the default user tones.
    void WriteDefaultImage(RadioImage& image, const ModelProfile& profile);
};

} // namespace tl58
