/*
 * Builds the rows of the basic and advanced pages for conventional groups, each tying a caption
 * and a control to a part of the group's record. Lists, texts and enabling rules are mostly
 * functions that read the record when asked, so a new sub audible type or signalling mode shows in
 * the rows that depend on it. Choices that must change more than their own field are stored
 * through the functions of ConvGroupRules. The kind of radio is settled when the rows are built,
 * so another kind needs new rows.
 */
#include "pages/convgroup/ConvGroupRows.h"

#include "controls/FormRows.h"
#include "model/SubAudibleNames.h"
#include "pages/convgroup/ConvGroupRules.h"
#include "pages/group/GroupRows.h"

namespace tl58 {
namespace {

// The result can be null for a group without a channel, so test it before use as
// NarrowCompanderRow does.
const CRfChannel* ChannelOf(const RadioData& data, int group) {
    return ChannelAt(data, kChannelIndex.Get(GroupAt(data, group).ChannelWord));
}

// The picker and what it shows of the channel. A group that is off shows none.
void AddChannelRows(std::vector<GridRow>& rows) {
    GridRow picker = GridRow::Channel("RF Channel #", GroupChannelWord(kChannelIndex));
    std::get<GridList>(picker.Control).Silent = true;
    // Switching a group off leaves its channel word as it is, so the text rule has to put
    // kNoChannel in place of the stored index. The wrapped rule is a copy of the picker's own.
    rows.push_back(picker.Showing([text = picker.Text](const RadioData& data, int group, int index) {
        return text(data, group, IsGroupOn(data, group) ? index : kNoChannel);
    }));

    const auto show = [&](std::string caption, std::string (CRfChannel::*part)() const) {
        const auto ofGroup = [text = OfChannel(picker.Field, part)](const RadioData& data, int group) {
            return IsGroupOn(data, group) ? text(data, group) : "";
        };
        rows.push_back(GridRow::Display(std::move(caption), ofGroup, /*grey=*/true));
    };
    show("Tx Frequency", &CRfChannel::TxText);
    show("Rx Frequency", &CRfChannel::RxText);
    show("Ch. Space", &CRfChannel::BandwidthText);
}

GridRow SubAudibleTypeRow(std::string caption, Bits type, const CodeStore& store) {
    return GridRow::List(std::move(caption), GroupOption(2, type), Numbered({"NONE", "CTCSS", "DCS", "DCS Invert"}), 4)
        .Storing(store);
}

// The row reads the type from option byte 2 and the code from a byte of its own. The same number
// therefore names a tone or a DCS code, depending on the type, and means nothing without it.
GridRow SubAudibleCodeRow(std::string caption, Bits type, Byte CGroup::*code) {
    const auto typeOf = [type](const RadioData& data, int group) {
        return type.Get(GroupAt(data, group).OptionBytes[2]);
    };
    const auto names = [typeOf](const RadioData& data, int group) {
        using Names = std::span<const std::string_view>;
        return typeOf(data, group) == kCtcss ? Names(kCtcssToneNames) : Names(kDcsCodeNames);
    };
    const auto choices = [names](const RadioData& data, int group) {
        // Both calls give a view of the same array, as the type cannot change between them, so the
        // two iterators form a valid range.
        return Numbered({names(data, group).begin(), names(data, group).end()});
    };
    const auto hasType = [typeOf](const RadioData& data, int group) { return typeOf(data, group) != kNoSubAudible; };
    const auto text = [=](const RadioData& data, int group, int number) {
        const auto all = names(data, group);
        // A number beyond the end of the list shows the first name instead of reading past the
        // array. Without a type the number is not looked up at all, so kNone in the code byte does
        // no harm.
        return std::string(hasType(data, group) ? all[number < std::ssize(all) ? number : 0] : "  Off");
    };
    return GridRow{std::move(caption), GridList{choices, 6}, GroupByte(code), text}.EnabledIf(hasType);
}

GridRow BusyLockOutRow(bool isPortable) {
    // The mobile's list leaves out code 2 but keeps 3 for Incorrect, so the two bits mean the same
    // on both kinds of radio. Numbering its three choices in sequence would store Incorrect as 2.
    const CodeTable choices = isPortable ? Numbered({"Disable", "Busy Lockout", "Correct", "Incorrect"})
                                         : CodeTable{{{"Disable", 0}, {"Busy Lockout", 1}, {"Incorrect", 3}}};
    GridRow row = GroupList("Busy Lock Out setting", GroupChannelWord(Bits{13, 12}), choices, 3);
    std::get<GridList>(row.Control).Overlap = 20;
    return row;
}

GridRow NarrowCompanderRow() {
    // The rule asks the channel, not the group, so picking another channel can enable or disable
    // this row.
    GridRow row = CompanderRow().EnabledIf([](const RadioData& data, int group) {
        const CRfChannel* channel = ChannelOf(data, group);
        return channel != nullptr && channel->Bandwidth == kNarrow;
    });
    row.LiveIfOff = true;
    return row;
}

// "Option" needs the voice board, which cannot signal while it encrypts.
CodeTable SignallingModes(const RadioData& data, int group) {
    CodeTable modes = Numbered({"Disable", "Paging", "Option", "Signaling"});
    const bool encrypts = kEncryption.Get(GroupAt(data, group).OptionBytes[0]) != 0;
    // Each item carries its own code, so taking one out does not renumber the rest: codes 0, 1 and
    // 3 remain. The erase counts by position and needs the full list in code order.
    if (!data.HasMobileTypeCode() || !data.CommonSection.VoiceBoardSelected() || encrypts)
        modes.Items.erase(modes.Items.begin() + kOptionSignalling);
    return modes;
}

GridRow SignallingRow(bool isPortable) {
    const Field mode{SignallingOf, SetSignalling};
    const GridRow row{isPortable ? "Paging Function" : "Signaling Function", GridList{SignallingModes, 3}, mode};
    // A portable stores the mode alone. On a mobile the group's own cell goes through
    // ChooseSignalling, which also resets the number when the mode changes, while the Default cell
    // goes through SpreadSignalling, which leaves each group's number as it was.
    return isPortable ? row.WithDefault({.Field = mode})
                      : row.WithDefault({.Field = mode, .Spread = SpreadSignalling}).Storing(ChooseSignalling);
}

CodeTable SignallingNumbers(const RadioData& data, int group) {
    // These formats begin at code 1, so a stored 0 has no item here. SignallingNumberRow gives
    // that case a text of its own.
    if (!data.IsPortable && SignallingOf(data, group) != kPaging)
        return {{{"GE Star", 1}, {"MDC-1200", 2}, {"DTMF", 3}}};
    return Numbered(
        {"Loc. 1", "Loc. 2", "Loc. 3", "Loc. 4", "Loc. 5", "Loc. 6", "Loc. 7", "Loc. 8", "Loc. 9", "Loc. 0"});
}

GridRow SignallingNumberRow(bool isPortable) {
    const auto takesNumber = [](const RadioData& data, int group) {
        const int mode = SignallingOf(data, group);
        return mode == kPaging || mode == kOptionSignalling;
    };
    const auto text = [=](const RadioData& data, int group, int number) {
        // On a mobile, 0 reads as Disable while the mode takes no number. In paging mode the same
        // 0 is a real choice, Loc. 1, so the mode has to be part of the test.
        const bool unused = !data.IsPortable && number == 0 && !takesNumber(data, group);
        return unused ? "Disable" : CodeToText(SignallingNumbers(data, group), number);
    };
    const auto enabled = [=](const RadioData& data, int group) {
        // Without a mobile type code the number can be set even while the mode is Disable, and
        // only kSignalling closes the cell.
        return data.HasMobileTypeCode() ? takesNumber(data, group) : SignallingOf(data, group) != kSignalling;
    };
    return GridRow{isPortable ? "Paging\u3000encoding #" : "Signaling No.", GridList{SignallingNumbers, 3},
                   GroupOption(1, kSignallingNumber), text}
        .EnabledIf(enabled);
}

bool MaySendAni(const RadioData& data, int group) {
    // Matches SpreadSignalling, which clears ANI for the same modes on the same radios. Change
    // both together, or a group could keep an ANI setting that its row no longer lets the user
    // edit.
    return !data.HasMobileTypeCode() || SignallingOf(data, group) < kOptionSignalling;
}

} // namespace

std::vector<GridRow> ConvGroupBasicRows(bool isPortable) {
    std::vector<GridRow> rows{GroupOnOffRow().Storing(SwitchConvGroup), TagRow(false)};
    AddChannelRows(rows);
    const std::vector<GridRow> settings{
        SubAudibleTypeRow("Sub Audible Signaling (Rx)", kRxSubAudibleType, SetRxSubAudibleType),
        SubAudibleCodeRow("Decode CTCSS/DCS setting", kRxSubAudibleType, &CGroup::RxId),
        SubAudibleTypeRow("Sub Audible Signaling (Tx)", kTxSubAudibleType, SetTxSubAudibleType),
        SubAudibleCodeRow("Encode CTCSS/DCS setting", kTxSubAudibleType, &CGroup::TxId),
        GroupList("Monitor", GroupOption(0, Bit(7)), DisableEnable()),
        TxInhibitRow(),
        TimeOutTimerRow(),
        BusyLockOutRow(isPortable),
        NarrowCompanderRow(),
        {"(Available on Narrow Channel)", GridHeading{.Centred = false}},
        ScanMemoryRow(),
    };
    rows.insert(rows.end(), settings.begin(), settings.end());
    return rows;
}

std::vector<GridRow> ConvGroupAdvancedRows(const RadioData& data) {
    std::vector<GridRow> rows{TagRow(true)};
    const auto add = [&rows](std::initializer_list<GridRow> more) { rows.insert(rows.end(), more); };
    AddChannelRows(rows);
    add({{"Advanced Features", GridHeading{}}, CallAlertRow()});
    // This must directly follow the line that adds the call alert row, since back() is whichever
    // row came last. It takes the Default cell from that row only.
    rows.back().Default.reset();
    if (!data.IsPortable)
        add({GroupList("ANI Monitor", GroupOption(1, Bit(5)), DisableEnable())});
    add({AniRow().EnabledIf(MaySendAni), TalkAroundByUserRow(), TalkAroundFixedRow(), SecondTxPowerRow(data),
         GroupList("PROX", GroupChannelWord(Bit(15)), DisableEnable())});
    if (data.IsPortable)
        add({RxSaveRow(), TxSaveRow(), {"Paging[Requires KDX-71 Optional Board], Encryption", GridHeading{}}});
    else
        add({FlatAfRow()});
    add({SignallingRow(data.IsPortable), SignallingNumberRow(data.IsPortable), EncryptionRow(data)});
    return rows;
}

} // namespace tl58
