/*
 * Builds the five groups of form rows for the DTMF options, dial memories, paging and ANI. The
 * rows hold no radio data: their fields and edits are functions that find their place in whatever
 * RadioData they are given, so the same rows serve the page and the listing. Several settings
 * share a byte, and each reaches its own bits through a Field or Bits. The order of the rows
 * matters outside this code, because the listing picks them by position.
 */
#include "pages/options/DtmfAniRows.h"

#include <fmt/printf.h>

namespace tl58 {
namespace {

using Common = CCommonSection;
using Dial = CDialMemorySection;

constexpr Bits kPauseCode = kLowNibble; // of DtmfOptions

// clang-format off
Field DialSetting(Byte Dial::*member, Bits bits) {
    return FieldAt([=](auto& data, int) -> auto& { return data.DialMemorySection.*member; }, bits);
}

Field PagingDecoding(int index) {
    return FieldAt([=](auto& data, int) -> auto& { return data.DialMemorySection.PagingCodes[index]; }, kPagingOn);
}
// clang-format on

std::string PauseCodeText(const RadioData& data) {
    // Codes below that of '*' are shown as a lower-case hex digit, so 10 gives "a" there. From '*'
    // upwards the DTMF character itself is shown. The result is one character in both cases, which
    // the listing relies on when it takes the front of it.
    const int code = kPauseCode.Get(data.DialMemorySection.DtmfOptions);
    return code < HexDigitValue('*') ? fmt::sprintf("%x", code) : std::string(1, DtmfDigitToChar(code));
}

void StorePauseCode(RadioData& data, const std::string& text) {
    // An empty edit stores 0. The nibble shares DtmfOptions with the pause time in bits 6 to 4 and
    // the pause character switch in bit 7, so it has to be set through kPauseCode and not by
    // assigning the byte.
    kPauseCode.Set(data.DialMemorySection.DtmfOptions, text.empty() ? 0 : HexDigitValue(text.front()));
}

// A portable has the choice unless it is a later one. A mobile without a type code has it too,
// while one with a type code has it only as long as bit 3 of OptionsFB is clear.
bool MayChooseKeypad(const RadioData& data) {
    if (data.IsPortable)
        return !data.IsLaterPortable();
    return !data.HasMobileTypeCode() || Bit(3).Get(data.CommonSection.OptionsFB) == 0;
}

// The listing reads these rows by index and takes the keypad from the back of the group, so a new
// row must not go after the keypad, and one put before it needs a label in the listing.
FormGroup GlobalGroup() {
    const CodeTable pauses =
        Numbered({"0.5sec", "1.0sec", "2.0sec", "3.0sec", "4.0sec", "5.0sec", "6.0sec", "7.0sec"}, 1);
    return {
        "Global seting",
        {ListRow("DTMF Monitor", CommonSetting(&Common::OptionsD1, Bit(0)), DisableEnable(1)),
         ListRow("DTMF pause character ", DialSetting(&Dial::DtmfOptions, Bit(7)), Numbered({"Enable", "Disable"}, 1)),
         EditRow("DTMF pause character code",
                 {.Kind = EditKind::Dtmf, .Length = 1, .Text = PauseCodeText, .Store = StorePauseCode}),
         ListRow("Pause Time", DialSetting(&Dial::DtmfOptions, {6, 4}), pauses),
         ListRow("DTMF Speed", DialSetting(&Dial::PagingOptions, Bit(4)), Numbered({" 50msec", "100msec"})),
         ListRow("DTMF KeyPad", DialSetting(&Dial::PagingOptions, Bit(5)), DisableEnable())
             .EnabledWhile(MayChooseKeypad)}};
}

FormRow DialMemoryRow(int location) {
    // Location 0 has a slot of its own at kDialMemoryZero, and the others are stored one place
    // down: location 1 is index 0, location 2 is index 1.
    const int index = location == 0 ? kDialMemoryZero : location - 1;
    const FormEdit tag{
        .Kind = EditKind::Tag,
        .Text = [=](const RadioData& data) { return ToString(data.DialMemorySection.DialTags[index]); },
        .Store = [=](RadioData& data,
                     const std::string& text) { data.DialMemorySection.DialTags[index] = MakeRadioText(text); },
    };
    const FormEdit number =
        CountedDigitsEdit([=](auto& data) { return std::span(data.DialMemorySection.DialDigits[index]); });
    return {fmt::sprintf("Location #%d", location), {{tag}, {number}}};
}

FormGroup DialMemoryGroup() {
    FormGroup group("Individual Dial Memory setting", {}, {.Headings = {"", "Dial Tagging", "Dial #"}});
    for (int location = 0; location < kDialMemoryCount; ++location)
        group.Rows.push_back(DialMemoryRow(location));
    return group;
}

FormGroup PagingGroup() {
    const CodeTable times = Numbered({"off", "  1", "  3", "  5"}, 2);
    // Calling times takes bits 1 and 0 of PagingOptions, the byte that also holds the DTMF speed
    // in bit 4 and the keypad in bit 5.
    return {"Paging Parameter setting Menu",
            {ListRow("Calling times", DialSetting(&Dial::PagingOptions, {1, 0}), times)},
            {.Headings = {"Global setting"}}};
}

FormRow PagingCodeRow(int index) {
    const FormEdit code{
        .Kind = EditKind::PagingCode,
        .Length = kPagingCodeDigits,
        .Text = [=](const RadioData& data) { return PagingCodeToText(data.DialMemorySection.PagingCodes[index]); },
        .Store = [=](RadioData& data,
                     const std::string& text) { StorePagingCode(data.DialMemorySection.PagingCodes[index], text); },
    };
    // The decoding switch is a part of the same PagingCodes entry as the code itself. The code
    // cell can be used only while the switch is on.
    const Field decoding = PagingDecoding(index);
    const Condition isDecoded = [=](const RadioData& data) { return decoding.Get(data, 0) != 0; };
    // The captions run from 1 and end with 0, as on a keypad: with ten codes, index 0 is "1",
    // index 8 is "9" and index 9 is "0".
    return {fmt::to_string((index + 1) % kPagingCodeCount), {{code, isDecoded}, ListCell(decoding, OffOn())}};
}

FormGroup PagingCodeGroup() {
    FormGroup group("Individual Paging code setting", {},
                    {.Headings = {"Location", "Code", "Decoding"}, .TabsBackwards = true});
    for (int index = 0; index < kPagingCodeCount; ++index)
        group.Rows.push_back(PagingCodeRow(index));
    return group;
}

FormGroup AniGroup() {
    const FormEdit code = CountedDigitsEdit([](auto& data) { return std::span(data.DialMemorySection.AniCode); });
    const CodeTable moments = Numbered({"PTT pressed", "PTT released"});
    const CodeTable speeds = Numbered({"25msec(20digit)", "33msec(15digit)", "50msec(10digit)", "66msec(7.5digit)"}, 2);
    // The stored codes are 3 and 4, not a count from 0, so the table spells them out. This row
    // stays last because the listing drops it for a mobile.
    const CodeTable delays{{{"300msec", 3}, {"500msec", 4}}};
    return {"ANI Setting",
            {ListRow("ANI Transmission", CommonSetting(&Common::OptionsCA, Bit(0)), moments), EditRow("ANI Code", code),
             ListRow("ANI  Speed", CommonSetting(&Common::AniSpeed, {7, 6}), speeds),
             ListRow("1st digit Delay", CommonSetting(&Common::SignallingOptions, {6, 4}), delays)}};
}

} // namespace

DtmfAniRows::DtmfAniRows()
    : Global(GlobalGroup()), DialMemories(DialMemoryGroup()), Paging(PagingGroup()), PagingCodes(PagingCodeGroup()),
      Ani(AniGroup()) {}

} // namespace tl58
