/*
 * Prints the default split and then a table of the programmed channels, filling a left block, a
 * right block and then a new page. The cell texts come from the rows of the page, found by
 * caption, so a caption changed in ChannelPlanRows must be changed here as well.
 */
#include "pages/repeater/ChannelPlanListing.h"

#include "pages/ListedRows.h"
#include "pages/repeater/ChannelPlanRows.h"

#include <fmt/printf.h>

namespace tl58 {

void PrintChannelPlan(const RadioData& data, LinePrinter out) {
    constexpr int kSecondBlock = 75;
    const std::vector<int> edges{0, 13, 31, 49, 62};
    const ListedRows rows{ChannelPlanRows(data.IsPortable)};

    out.TableRow({0, 18, 36}, {"Default Split", DefaultSplitRow().CellText(data, 0)});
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
        if (!IsChannelProgrammed(data, index))
            continue;
        const auto text = [&](std::string_view caption) { return rows.Row(caption).CellText(data, index); };
        block.TableRow(edges,
                       {fmt::sprintf("%03d", index + 1), text("Mobile Rx"), text("Mobile Tx"), text("Ch. Space")});
        // Goes on in the same block while there is room for two more lines. Otherwise a full left
        // block leads to the right one on the same page, and a full right block to a new page and
        // back to the left.
        if (block.Fits(2))
            continue;
        if (inSecondBlock)
            block.NewPage();
        inSecondBlock = !inSecondBlock;
        block = beginBlock(inSecondBlock ? kSecondBlock : 0);
    }
}

} // namespace tl58
