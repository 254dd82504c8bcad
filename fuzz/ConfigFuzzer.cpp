// Any two configuration files give a layout that fits the image, and what is written back reads as the same.

#include "model/ConfigRecord.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <tuple>

namespace tl58 {
namespace {

// No value stands for a file that does not exist. Otherwise one input byte gives the length, so a
// file has at most 255 bytes, or fewer when the input runs out.
ConfigFile TakeFile(FuzzedDataProvider& input) {
    if (input.ConsumeBool())
        return std::nullopt;
    return input.ConsumeBytes<Byte>(input.ConsumeIntegral<Byte>());
}

// The tuple holds references, so both records must outlive the comparison.
auto Settings(const ConfigRecord& config) {
    return std::tie(config.ComPort, config.LptPort, config.Layout.FlashStart, config.Layout.EepromEnd,
                    config.HasServiceConfig, config.AlignLimitA, config.AlignLimitB, config.SpareWord1,
                    config.SpareBytes, config.SpareWord2);
}

bool IsSound(bool isPortable, const ConfigFile& main, const ConfigFile& companion) {
    ConfigRecord config(isPortable);
    // Arbitrary bytes may well cause warnings, so these are ignored; the files written from the
    // result must cause none.
    std::ignore = config.Read(main, companion);
    RadioImage image;
    UpdateHeaderChecksum(image, config.Layout);
    // Asking for the last block tests that the whole layout lies within the image.
    std::ignore = image.Block(config.Layout.BlockCount() - 1);

    ConfigRecord again(isPortable);
    const auto warnings =
        again.Read(config.WriteMain(main), companion ? ConfigFile(config.WriteCompanion(*companion)) : std::nullopt);
    return warnings.empty() && Settings(again) == Settings(config);
}

} // namespace
} // namespace tl58

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider input(bytes, size);
    const bool isPortable = input.ConsumeBool();
    // Taken in a statement of its own: both files consume the same input, and the order in which
    // arguments are evaluated is not fixed.
    const auto main = tl58::TakeFile(input);
    if (!tl58::IsSound(isPortable, main, tl58::TakeFile(input)))
        std::abort();
    return 0;
}
