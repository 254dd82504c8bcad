// Send to Radio, and the steps of it that the service tools use too.
#pragma once

#include "link/protocol/RadioLink.h"
#include "link/protocol/TransferSettings.h"
#include "model/RadioData.h"

namespace tl58 {

// A send that is done leaves in `data` what it took over from the radio; any other leaves it alone.
// `productionSerial` is the serial number for the next radio in production mode, empty before the first.
[[nodiscard]] Outcome SendToRadio(RadioLink& link, const TransferSettings& settings, RadioData& data,
                                  std::string& productionSerial);

// Reads one word, after the ready handshake if the radio does not answer.
void WakeRadio(RadioLink& link);
// Writes one word of the image, verified unless it is one that the radio does not read back as written.
void WriteImageWord(RadioLink& link, const RadioImage& image, int word);

} // namespace tl58
