#include "fivetone/CommonRows.h"

#include "model/Numbers.h"

#include <fmt/printf.h>

namespace tl58 {
namespace {

using Section = CFiveToneCommonSection;

constexpr int kEditLength = 4;
constexpr int kLargestByte = kLowByte.Mask();

Field Setting(Byte Section::*member, Bits bits = kLowByte) {
    return FieldAt(
        [=](auto& data, int) -> auto& { return data.FiveToneCommonSection.*member; }, bits);
}

FormRow NumberRow(std::string caption, Byte Section::*member, int count) {
    return ListRow(std::move(caption), Setting(member), Series("%d", count, 0, 1));
}

FormRow FlagRow(std::string caption, Byte Section::*member) {
    return NumberRow(std::move(caption), member, 2);
}

// One flag for each of the five digits or decode entries.
FormRow FiveFlagsRow(std::string caption, Byte Section::*member) {
    FormRow row{std::move(caption)};
    for (int bit = 0; bit < 5; ++bit)
        row.Cells.push_back(ListCell(Setting(member, Bit(bit)), Series("%d", 2, 0, 1)));
    return row;
}

FormRow ToneRow(std::string caption, Byte Section::*member) {
    return ListRow(std::move(caption), Setting(member), Series("%X", kToneCount, 0, 1));
}

// A whole byte, typed with so many decimals: the times count hundredths of a second.
FormRow ByteRow(std::string caption, Byte Section::*member, int decimals) {
    const auto format = [=](int value) {
        return decimals == 0 ? fmt::to_string(value) : fmt::sprintf("%.2f", value / 100.0);
    };
    const auto text = [=](const RadioData& data) { return format(data.FiveToneCommonSection.*member); };
    const auto store = [=](RadioData& data, const std::string& typed) {
        data.FiveToneCommonSection.*member = static_cast<Byte>(LeadingDecimal(typed, decimals));
    };
    const auto check = [=](const std::string& typed) -> Refusal {
        if (typed.find_first_of("0123456789") != std::string::npos && LeadingDecimal(typed, decimals) <= kLargestByte)
            return std::nullopt;
        return fmt::sprintf("Please enter a value from 0 to %s.", format(kLargestByte));
    };
    return EditRow(std::move(caption), {EditKind::Decimal, kEditLength, text, store, check});
}

} // namespace

FormColumns FiveToneCommonRows() {
    const FormGroup display(
        "Display", {FlagRow("Tag Display", &Section::TagDisplay), FlagRow("ANI Display", &Section::AniDisplay)});
    const FormGroup digits("Digits and Codes",
                           {FiveFlagsRow("Display Digit", &Section::DisplayDigit),
                            FiveFlagsRow("Compare Digit", &Section::CompareDigit),
                            FiveFlagsRow("Decode Code", &Section::DecodeCode)},
                           {.Headings = {"", "1", "2", "3", "4", "5"}});
    const FormGroup tones("Tones and Times", {
                                                 ToneRow("Group Tone", &Section::GroupTone),
                                                 ToneRow("Repeat Tone", &Section::RepeatTone),
                                                 ByteRow("Extended 1st Tone (s)", &Section::ExtendedFirstTone, 2),
                                                 ByteRow("Lead In Delay (s)", &Section::LeadInDelay, 2),
                                                 ByteRow("Lead Out Delay (s)", &Section::LeadOutDelay, 2),
                                             });
    const FormGroup call("Call", {
                                     FlagRow("PTT Call", &Section::PttCall),
                                     ByteRow("Call 1 Code", &Section::Call1Code, 0),
                                     ByteRow("Call 2 Code", &Section::Call2Code, 0),
                                     NumberRow("Call Tone Table", &Section::CallToneTable, 8),
                                     NumberRow("Call Encode Tone No.", &Section::CallEncodeToneNo, 16),
                                     NumberRow("ANI Transmission", &Section::AniTransmission, 4),
                                 });
    const FormGroup system("System", {
                                         FlagRow("Auto Reset", &Section::AutoReset),
                                         FlagRow("Auto Reset Beep", &Section::AutoResetBeep),
                                         NumberRow("Beep Repeat Times", &Section::BeepRepeatTimes, 16),
                                         FlagRow("PTT SW AF Open", &Section::PttSwAfOpen),
                                         NumberRow("Monitor SW", &Section::MonitorSw, 4),
                                         NumberRow("Channel SW", &Section::ChannelSw, 4),
                                     });
    return {{display, digits, tones}, {call, system}};
}

} // namespace tl58
