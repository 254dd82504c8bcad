/*
 * Builds the groups of the form as two columns, tying most rows to a byte, or some bits of one, in
 * the common section. Two kinds of limit apply: OnlyIf takes a flag that is fixed when the form is
 * built, while EnabledWhile takes a condition on the data. The model, the password and the option
 * board do not map to one plain field, so they have functions of their own to read or store them.
 * Storing a password also switches cloning off, through a function that other code can call too.
 */
#include "pages/global/Global1Rows.h"

namespace tl58 {
namespace {

using Common = CCommonSection;

constexpr int kLedTimeStep = 10; // ms
// The time is held in one byte as a count of steps, so the longest is 255 * 10 = 2550 ms.
constexpr int kLongestLedTime = 255 * kLedTimeStep;

// Not the same as IsPortable: this asks only for the type code, and MayClone on the Global 2 tab
// allows for a radio that is neither portable nor has that code.
bool IsHandheld(const RadioData& data) {
    return !data.HasMobileTypeCode();
}

FormGroup ModelGroup(const std::function<void(int)>& changeModel) {
    const auto models = [](const RadioData&) {
        CodeTable table;
        // The code of each model is its place in kVariants. ModelIndex and changeModel use the
        // same index, so the table must keep that order and leave none out.
        for (int index = 0; index < std::ssize(kVariants); ++index)
            table.Items.push_back({std::string(kVariants[index].Name), index});
        return table;
    };
    // The field can only be read. A pick is handed to changeModel instead of being stored here.
    const Field model{.Get = [](const RadioData& data, int) { return data.ModelIndex(); }};
    return {"MODEL", {FormRow{"", {{FormList{model, models, changeModel}}}}}, {.TitleBeside = true}};
}

FormRow LedTimeRow(const char* caption, Byte Common::*time) {
    // The new check holds a copy of the old one, taken before it is replaced. A refusal with empty
    // text is still a refusal, unlike nullopt, so the value is turned down but there is nothing to
    // show.
    FormEdit edit = NumberEdit(CommonSetting(time), kLongestLedTime, kLedTimeStep, "msec");
    // A time that is too long is dropped without a message.
    edit.Check = [check = edit.Check](const std::string& text) { return check(text) ? Refusal("") : std::nullopt; };
    return EditRow(caption, edit);
}

FormGroup DisplayGroup(const RadioData& data) {
    const bool mobile = !data.IsPortable;
    // Both lists fill bits 3 to 1 of the same byte, so code 4 is 0x08 in the byte. The codes are
    // not in sequence, and 1 is a choice on the portable only, so neither list can be numbered by
    // position.
    const CodeTable tagging = mobile ? CodeTable{{{"Disable", 0},
                                                  {"Alternative with tag time (1 sec)", 2},
                                                  {"Alternative with tag time (2 sec)", 4},
                                                  {"Alternative with tag time (3 sec)", 6}}}
                                     : CodeTable{{{"Alternative with Functional key", 0},
                                                  {"Alternative with Tag time [Short]", 2},
                                                  {"Alternative with Tag time [Long]", 4},
                                                  {"Combined", 1}}};
    // The contrast takes the high nibble of Options2B, whose low nibble holds the mobile's squelch
    // offset on the Global 2 tab. On a portable that offset takes the whole byte, so the contrast
    // row must stay limited to mobiles.
    return {
        "Display",
        {ListRow("Zone./Grp. Tagging", CommonSetting(&Common::OptionsB6, {3, 1}), tagging)
             .EnabledWhile(&RadioData::HasMobileTypeCode),
         ListRow("Back Light", CommonSetting(&Common::BackLight), Numbered({"Continuous", "Key On, Called"}))
             .EnabledWhile(&RadioData::HasMobileTypeCode),
         ListRow("Back Light Dimmer", CommonSetting(&Common::BackLightDimmer, {1, 0}), Series("DM%d", 4, 1, 1))
             .OnlyIf(mobile),
         ListRow("LCD contrast", CommonSetting(&Common::Options2B, kHighNibble), Series("%d", 16, 0, 1)).OnlyIf(mobile),
         LedTimeRow("User LED On time", &Common::UserLedOnTime).OnlyIf(mobile),
         LedTimeRow("User LED Off time", &Common::UserLedOffTime).OnlyIf(mobile)}};
}

// Used by both the sounds and the scan group, so one bit is shown in two places and a change in
// either is a change in both.
FormRow ScanBeepRow() {
    return ListRow("Scan Beep", CommonSetting(&Common::OptionsD1, Bit(2)), DisableEnable(1));
}

FormGroup SoundsGroup(const RadioData& data) {
    // The codes are the byte values that the radio data holds, not positions in the list. Standard
    // is 0xB4 on a portable and 0x50 on a mobile, so the two lists cannot be merged.
    const CodeTable sensitivities = data.IsPortable ? CodeTable{{{"Standard", 0xB4}, {"Low", 0x78}}}
                                                    : CodeTable{{{"+10db", 0xFD},
                                                                 {"+6db", 0xA0},
                                                                 {"+3db", 0x71},
                                                                 {"Standard", 0x50},
                                                                 {"-3db", 0x39},
                                                                 {"-6db", 0x28},
                                                                 {"-10db", 0x19}}};
    const CodeTable levels{{{"Low", 0x20}, {"Middle", 0x40}, {"High", 0xA0}}};
    const Condition adjustable = &RadioData::HasMobileTypeCode;
    return {
        "Audible Sounds",
        {ListRow("Microphone Sens.", CommonSetting(&Common::MicSensitivity), sensitivities).EnabledWhile(adjustable),
         ListRow("Beep Level", CommonSetting(&Common::BeepLevel), levels).EnabledWhile(adjustable), ScanBeepRow(),
         ListRow("Power on Tone", CommonSetting(&Common::OptionsB9, Bit(4)), DisableEnable()),
         ListRow("Controls Tones", CommonSetting(&Common::OptionsB9, Bit(3)), DisableEnable()),
         ListRow("PROX Beep", CommonSetting(&Common::OptionsCA, Bit(3)), DisableEnable(1))}};
}

FormGroup PowerSavingGroup() {
    const CodeTable modes = Numbered({"ABS", "1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "1:7"});
    // These rows stay on the form for every radio and are merely disabled where a mobile type code
    // is present.
    return {"Power saving",
            {ListRow("RX save mode", CommonSetting(&Common::OptionsBA, {2, 0}), modes).EnabledWhile(IsHandheld),
             ListRow("Low Battery Alert", CommonSetting(&Common::OptionsCC, Bit(1)), DisableEnable(1))
                 .EnabledWhile(IsHandheld)}};
}

FormGroup HookGroup() {
    const Condition hooked = &RadioData::HasMobileTypeCode;
    // The horn's bit works the other way round from its two neighbours: 0 is Enable and 1 is
    // Disable.
    const CodeTable inverted = Numbered({"Enable", "Disable"});
    return {
        "Microphone Hook Function",
        {ListRow("Off Hook Scan", CommonSetting(&Common::OptionsB9, Bit(7)), DisableEnable()).EnabledWhile(hooked),
         ListRow("Off Hook Monitor", CommonSetting(&Common::OptionsB9, Bit(6)), DisableEnable()).EnabledWhile(hooked),
         ListRow("Off Hook Horn", CommonSetting(&Common::OptionsB9, Bit(5)), inverted).EnabledWhile(hooked)}};
}

FormGroup ScanGroup(bool mobile) {
    // The codes are tenths of a second, so 1.5sec is stored as 15. A new time needs its code
    // worked out in the same way.
    const CodeTable watchTimes{{{"0.7sec", 7},
                                {"1.0sec", 10},
                                {"1.5sec", 15},
                                {"2.0sec", 20},
                                {"2.5sec", 25},
                                {"3.0sec", 30},
                                {"3.5sec", 35},
                                {"4.0sec", 40},
                                {"5.0sec", 50}}};
    // The two resume times share a byte, RX in the low nibble and TX in the high one, so each list
    // has exactly the 16 choices that four bits can hold. RX 2sec is code 3 and TX 10sec is code
    // 8, which makes 0x83.
    const CodeTable rxTimes = Numbered({"250ms", "500ms", "1sec", "2sec", "3sec", "4sec", "5sec", "6sec", "7sec",
                                        "8sec", "9sec", "10sec", "11sec", "12sec", "13sec", "14sec"},
                                       3);
    const CodeTable txTimes = Numbered({"2sec", "3sec", "4sec", "5sec", "6sec", "7sec", "8sec", "9sec", "10sec",
                                        "15sec", "20sec", "25sec", "30sec", "40sec", "50sec", "60sec"},
                                       3);
    // Code 2 has no entry, so the codes are written out; numbering by position would store Last
    // Busy as 2.
    const CodeTable revertGroups{{{"Start Group", 0}, {"HOME", 1}, {"Last Busy", 3}}};
    const CodeTable displays = Numbered({"Revert Grp", "- SCAN -"}, 1);
    return {"Scan Function",
            {ListRow("Zone Scan", CommonSetting(&Common::OptionsF6, Bit(5)), DisableEnable()).OnlyIf(mobile),
             ListRow("Dual Watch Time A", CommonSetting(&Common::DualWatchTimeA), watchTimes),
             ListRow("Dual Watch Time B", CommonSetting(&Common::DualWatchTimeB), watchTimes),
             ListRow("Scan Resume Time1(RX)", CommonSetting(&Common::ScanResumeTimes, kLowNibble), rxTimes),
             ListRow("Scan Resume Time2(TX)", CommonSetting(&Common::ScanResumeTimes, kHighNibble), txTimes),
             ListRow("Home Grp Scan", CommonSetting(&Common::OptionsB6, kHomeGroupScan), DisableEnable()),
             ScanBeepRow(), ListRow("Revert Group", CommonSetting(&Common::OptionsD0, kRevertGroup), revertGroups),
             ListRow("Talk Back", CommonSetting(&Common::OptionsB6, Bit(4)), DisableEnable(1)),
             ListRow("Scan Display", CommonSetting(&Common::Options2C0, Bit(7)), displays).OnlyIf(mobile)}};
}

void StorePassword(RadioData& data, const std::string& text) {
    // The password has to be stored first, as the next call reads it back to decide about cloning.
    // An empty text takes the password away but does not switch cloning on again.
    data.CommonSection.RadioPassword = text.empty() ? RadioText{} : MakeRadioText(text);
    ForbidCloneIfProtected(data.CommonSection);
}

FormGroup PasswordGroup() {
    const FormEdit password{.Kind = EditKind::Password,
                            .Text = [](const RadioData& data) { return data.CommonSection.PasswordText(); },
                            .Store = StorePassword};
    return {"Password", {EditRow("", password)}, {.TitleBeside = true}};
}

FormGroup HandheldGroup() {
    const CodeTable modes = Numbered({"Group select", "Zone select"});
    return {"Handheld",
            {ListRow("Rotary Switch mode", CommonSetting(&Common::OptionsB6, Bit(7)), modes).EnabledWhile(IsHandheld)}};
}

// The option board is named by two codes in one byte.
int FittedBoard(const RadioData& data, int /*item*/) {
    const CCommonSection& common = data.CommonSection;
    // The encryption board is asked for first and wins if both tests hold. With neither, the row
    // shows None.
    return common.EncryptionBoardSelected() ? kKdx81 : common.VoiceBoardSelected() ? kPlw300 : kNoBoard;
}

void FitBoard(RadioData& data, int /*item*/, int board) {
    kBoard.Set(data.CommonSection.OptionBoard, board);
    // The kind is written for each choice, not just for the PLW-300. Otherwise a change from that
    // board to the KDX-81 or to None would leave its kind behind in the byte.
    kBoardKind.Set(data.CommonSection.OptionBoard, board == kPlw300 ? kPlw300Kind : 0);
}

FormGroup OptionBoardGroup(bool mobile, bool enabled) {
    const CodeTable boards{{{"PLW-300", kPlw300}, {"KDX-81", kKdx81}, {"None", kNoBoard}}};
    // Two separate limits: a portable does not get the row, and a mobile gets it but can change it
    // only when `enabled` is set.
    return {"Option Board",
            {ListRow("Option Board", {FittedBoard, FitBoard}, boards).EnabledIf(enabled).OnlyIf(mobile)}};
}

} // namespace

FormColumns Global1Rows(const RadioData& data, bool manufacturerMode, const std::function<void(int)>& changeModel) {
    const bool mobile = !data.IsPortable;
    // Each inner list is one column, read from top to bottom. The flags are used up here, so a
    // change between portable and mobile calls for a new form.
    return {
        {ModelGroup(changeModel), DisplayGroup(data), SoundsGroup(data), PowerSavingGroup()},
        {HookGroup(), ScanGroup(mobile), PasswordGroup(), HandheldGroup(), OptionBoardGroup(mobile, manufacturerMode)}};
}

void ForbidCloneIfProtected(CCommonSection& common) {
    // Only clears the bit and leaves it alone when there is no password, so an earlier choice to
    // forbid cloning is kept.
    if (!common.PasswordText().empty())
        kCloneEnabled.Set(common.OptionsCD, 0);
}

} // namespace tl58
