// The rows that the pages of LTR groups and of conventional groups have in common.
#pragma once

#include "controls/grid/GridRow.h"

namespace tl58 {

// A list row with a Default cell. The Default values are a group of their own, which all the group pages share.
[[nodiscard]] GridRow GroupList(std::string caption, const Field& field, CodeTable choices, int height = 2);

[[nodiscard]] bool IsGroupOn(const RadioData& data, int group);
// Any choice also clears the Revert Group of the group's zone.
[[nodiscard]] GridRow GroupOnOffRow();
[[nodiscard]] GridRow TagRow(bool liveIfOff);

[[nodiscard]] GridRow TxInhibitRow();
[[nodiscard]] GridRow TimeOutTimerRow();
[[nodiscard]] GridRow CompanderRow();
[[nodiscard]] GridRow ScanMemoryRow();

[[nodiscard]] GridRow CallAlertRow();
[[nodiscard]] GridRow AniRow();
[[nodiscard]] GridRow TalkAroundByUserRow();
[[nodiscard]] GridRow TalkAroundFixedRow();
[[nodiscard]] GridRow SecondTxPowerRow(const RadioData& data);
[[nodiscard]] GridRow FlatAfRow(); // the mobile's
[[nodiscard]] GridRow RxSaveRow(); // these two are the portable's
[[nodiscard]] GridRow TxSaveRow();
[[nodiscard]] GridRow EncryptionRow(const RadioData& data);

// Two bits, of which the upper one lies elsewhere in a mobile with a mobile type code.
enum SignallingMode { kNoSignalling, kPaging, kOptionSignalling, kSignalling };
[[nodiscard]] int SignallingOf(const RadioData& data, int group);
void SetSignalling(RadioData& data, int group, int mode);

constexpr Bits kAni = Bit(7); // of option byte 1

} // namespace tl58
