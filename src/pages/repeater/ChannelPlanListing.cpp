#include "pages/repeater/ChannelPlanListing.h"

#include "model/RadioData.h"

#include <fmt/printf.h>

namespace tl58 {

void PrintChannelPlan(const RadioData& data, LinePrinter out) {
    constexpr int kSecondBlock = 75;
    const std::vector<int> edges{0, 13, 31, 49, 62};

    out.TableRow({0, 18, 36}, {"Default Split", fmt::sprintf("%5.1f", ToMHz(data.PowerOnMessageSection.DefaultSplit))});
    out.Advance();

    // `out` stays on the line of the column heads, which is the same in every block.
    const auto beginBlock = [&](int left) {
        LinePrinter block = out.Indented(left);
        block.TableRow(edges, {"Ch.", "RX Freq.", "TX Freq.", "ch Space"});
        return block;
    };
    LinePrinter block = beginBlock(0);
    bool inSecondBlock = false;

    for (int index = 0; index < kChannelCount; ++index) {
        const CRfChannel& channel = data.ChannelGroupModel.Channels[index];
        if (!channel.Programmed)
            continue;
        block.TableRow(edges,
                       {fmt::sprintf("%03d", index + 1), fmt::sprintf("%10.5f", ToMHz(channel.RxFrequency)),
                        fmt::sprintf("%10.5f", ToMHz(channel.TxFrequency)), std::string(channel.BandwidthText())});
        if (block.Fits(2))
            continue;
        if (inSecondBlock)
            block.NewPage();
        inSecondBlock = !inSecondBlock;
        block = beginBlock(inSecondBlock ? kSecondBlock : 0);
    }
}

} // namespace tl58
