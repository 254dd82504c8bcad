/*
 * Puts together the rows of the basic and the advanced LTR group pages, mostly from the shared
 * group rows, and adds the IDs and a signalling choice of its own. Both pages show the tag and the
 * two IDs, but only the basic one can turn a group on or off.
 */
#include "pages/ltrgroup/LtrGroupRows.h"

#include "pages/group/GroupRows.h"

namespace tl58 {
namespace {

GridRow IdRow(std::string caption, Byte CGroup::*id) {
    GridRow row = GridRow::Id(std::move(caption), GroupByte(id));
    std::get<GridEdit>(row.Control).Alignment = GridEdit::Right;
    return row;
}

// Most groups listen on the ID that they send, so the RX ID follows one that has been typed.
GridRow TxIdRow() {
    GridRow row = IdRow("TX ID", &CGroup::TxId);
    std::get<GridEdit>(row.Control).Commit = [](RadioData& data, int group, const std::string&) {
        // Reads the TX ID back from the data, so it must run after that has been stored. An RX ID
        // set by hand is overwritten when a TX ID is typed again.
        GroupAt(data, group).RxId = GroupAt(data, group).TxId;
    };
    return row;
}

GridRow RxIdRow() {
    return IdRow("RX ID", &CGroup::RxId);
}

GridRow SignallingRow(std::string caption) {
    // Offers only modes 0 and 3, so a choice made here sets or clears both mode bits together.
    return GroupList(std::move(caption), {SignallingOf, SetSignalling},
                     {{{"Disable", kNoSignalling}, {"Signaling", kSignalling}}});
}

} // namespace

std::vector<GridRow> LtrGroupBasicRows() {
    return {GroupOnOffRow(), TagRow(false),     TxIdRow(),      RxIdRow(),
            TxInhibitRow(),  TimeOutTimerRow(), CompanderRow(), ScanMemoryRow()};
}

std::vector<GridRow> LtrGroupAdvancedRows(const RadioData& data) {
    std::vector<GridRow> rows{
        TagRow(true),
        TxIdRow(),
        RxIdRow(),
        {"Advanced Features", GridHeading{}},
        CallAlertRow(),
        AniRow(),
        TalkAroundByUserRow(),
        TalkAroundFixedRow(),
        SecondTxPowerRow(data),
    };
    // TX save and Flat AF use the same bit of option byte 2, so the two branches must stay
    // exclusive.
    if (data.IsPortable)
        rows.insert(rows.end(), {RxSaveRow(), TxSaveRow(), SignallingRow("Paging Function")});
    else
        rows.insert(rows.end(), {FlatAfRow(), SignallingRow("Signaling Function")});
    rows.push_back(EncryptionRow(data));
    return rows;
}

} // namespace tl58
