// Decoding and encoding a full radio; together they must take under 1 ms.

#include "support/FullRadio.h"

#include <benchmark/benchmark.h>

namespace tl58 {
namespace {

void DecodeAndEncodeFullRadio(benchmark::State& state) {
    const Variant& variant = kVariants[state.range()];
    const FileBytes file = EncodeDataFile(MakeFullRadio(variant));
    RadioData data = MakeDefaultData(variant);
    state.SetLabel(std::string(variant.Name));
    for ([[maybe_unused]] auto iteration : state)
        if (DecodeDataFile(file, data, MakeDefaultFile) || PackImage(data) || EncodeDataFile(data) != file) {
            state.SkipWithError("the file did not come back as it was");
            break;
        }
}
BENCHMARK(DecodeAndEncodeFullRadio)->DenseRange(0, kVariants.size() - 1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tl58
