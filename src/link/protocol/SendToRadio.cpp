#include "link/protocol/SendToRadio.h"

#include "link/protocol/BlockStream.h"
#include "link/protocol/ForcedWords.h"
#include "model/Numbers.h"

#include <fmt/printf.h>

#include <algorithm>
#include <charconv>

namespace tl58 {
namespace {

constexpr int kVersionWord = 0;
constexpr int kTypeWord = kTypeCodeAddress / 2;
constexpr int kHardwareWord = kHardwareCodeAddress / 2;
constexpr int kFamilyWord = kFamilyCodeAddress / 2;
constexpr int kDialBlock = 3;

constexpr Retry kWakeRead{20, kDownloadError, 0ms};
constexpr Retry kBandPageRead{20, kDownloadError, 5ms};
constexpr Retry kChecksumRead{10, kDownloadError, 3ms};
constexpr Retry kIdentityRead{20, kUploadError, 10ms};

// One send of one set of data, in the order of its steps.
class Sender {
public:
    Sender(RadioLink& link, const TransferSettings& settings, RadioData& data)
        : m_link(link), m_settings(settings), m_layout(settings.Layout(data.IsPortable)), m_data(data),
          m_image(data.RadioImage), m_checked(!settings.ManufacturerMode),
          m_end(data.IsPortable ? kPortableEndBlock : m_layout.BlockCount()) {}

    void Send(std::string& productionSerial) {
        if (std::ranges::none_of(m_data.ChannelGroupModel.Channels, &CRfChannel::Programmed))
            m_link.Refuse("RF Ch. #1 has not been programmed.");
        Bit(0).Set(m_image[0xB6], 1);
        WakeRadio(m_link);
        CheckModel();
        if (m_settings.OnlyOneBlock)
            ChooseBlock(*m_settings.OnlyOneBlock);
        CheckVariant();
        CheckAdjustmentSum();

        const bool numbersRadio = m_settings.ServiceMode && !m_data.IsPortable;
        if (numbersRadio && productionSerial.empty())
            productionSerial = m_data.IdentitySection.StoredSerialNumber();
        ReadIdentity();
        if (!m_settings.RomEditTransfer)
            Encode();
        if (numbersRadio)
            WriteSerialNumber(productionSerial);
        KeepHardwareCode();
        if (m_data.IsPortable && m_checked)
            EqualiseWords6And7();
        Write();
    }

private:
    Word Ask(int word) {
        Word value = 0;
        if (m_link.ReadEepromWord(word, value) != Reply::Ok)
            m_link.Refuse("Download Error!");
        return value;
    }

    Word Fetch(int word) {
        Word value = 0;
        if (m_link.ReadEepromWord(word, value) != Reply::Ok)
            m_link.Fail(kUploadError);
        return value;
    }

    void Require(bool condition, const char* message = kHardwareMismatch) {
        if (!condition && m_checked)
            m_link.Refuse(message);
    }

    void CheckModel() {
        const int family = kHighByte.Get(Ask(kFamilyWord)) & kFamilyMask;
        Require(m_data.IsPortable ? IsPortableFamily(family) : IsMobileFamily(family));
        if (!m_data.IsPortable)
            Require(IsMobileTypeCode(kHighByte.Get(Ask(kTypeWord))));
        const Variant* variant = FindVariant(kLowByte.Get(Ask(kHardwareWord)));
        Require(variant != nullptr && variant->IsPortable == m_data.IsPortable);
    }

    void ChooseBlock(const std::string& text) {
        if (text.empty())
            m_link.Fail(" No input address ");
        Word block = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), block, 16);
        if (error != std::errc() || end != text.data() + text.size() || block >= m_end || IsSkipped(block))
            m_link.Fail("Parameter Error");
        m_first = block;
        m_end = block + 1;
    }

    void CheckVariant() {
        const CCommonSection& common = m_data.CommonSection;
        if (!m_data.IsPortable)
            Require(IsMobileTypeCode(kHighByte.Get(Ask(kTypeWord))), "Production type mismatch!");
        const Word hardware = Ask(kHardwareWord);
        Require(m_data.IsPortable ? common.IsUhf() == (Bit(7).Get(hardware) != 0)
                                  : common.BandCode == (hardware & kUhfBandCode));
        std::array<Byte, kBlockSize> bandPage{};
        m_link.ReadPage(kFirstFlashBlock, bandPage, kBandPageRead);
        Require(Bit(6).Get(common.FamilyCode) == Bit(6).Get(kHighByte.Get(Ask(kFamilyWord))));
    }

    // The radio keeps its own alignment words.
    void CheckAdjustmentSum() {
        Word sum = 0;
        for (int word = m_layout.ChecksumLastWord; word >= m_layout.ChecksumFirstWord; --word) {
            const Word value = m_link.ReadWord(word, kChecksumRead);
            sum += value;
            if (m_checked)
                m_image.SetEepromWord(word, value);
            m_link.Pause(kChecksumRead.Pause);
        }
        if (m_checked)
            m_image.SetEepromWord(m_layout.ChecksumWord(), sum);
        if (m_link.ReadWord(m_layout.ChecksumWord(), kChecksumRead) == sum)
            return;
        m_link.User().Beep();
        m_link.User().ShowMessage("Adjustment Data Checksum mismatched!", {});
        m_link.WriteWord(m_layout.ChecksumWord(), sum);
    }

    void ReadIdentity() {
        for (int i = 0; i < m_data.Profile().IdentitySize / kBlockSize; ++i)
            m_link.ReadPage(m_layout.IdentityBlock + i, m_identity.Block(i), kIdentityRead);
    }

    // The channels are tuned with the radio's own alignment table, if it has one.
    void Encode() {
        if (m_checked) {
            m_data.Alignment.LoadEeprom(m_image, m_data.Profile());
            m_data.Alignment.AdoptRadioTable(m_identity, m_data.Profile());
            m_image.SetEepromWord(kVersionWord, Fetch(kVersionWord));
            m_data.IdentitySection.LoadFromImage(m_image, m_identity, m_data);
        }
        if (const Refusal refusal = PackImage(m_data, m_layout)) {
            m_link.User().ShowMessage(*refusal, {});
            RadioLink::End(Outcome::Refused);
        }
    }

    // The operator confirms the last four digits, which then count up for the next radio.
    void WriteSerialNumber(std::string& serial) {
        constexpr std::size_t kFixedCharacters = 4;
        const auto digits = m_link.User().AskSerialNumber(serial.substr(kFixedCharacters));
        if (!digits)
            RadioLink::End(Outcome::Cancelled);
        const int number = LeadingInteger(digits->substr(0, 4));
        const auto setNumber = [&](int value) {
            serial = fmt::sprintf("%s%04d", serial.substr(0, kFixedCharacters), value % 10000);
            m_data.IdentitySection.SerialNumber = serial;
        };
        setNumber(number);
        m_data.IdentitySection.StoreToImage(m_identity, m_data.Profile());
        m_link.WritePage(kMobileEndBlock - 1, m_identity.Block(2));
        setNumber(number + 1);
    }

    void KeepHardwareCode() {
        const Word hardware = Fetch(kHardwareWord);
        if (m_checked)
            m_image.SetEepromWord(kHardwareWord, hardware);
    }

    // A portable needs the same value in both bytes of word 6 and the high byte of word 7.
    void EqualiseWords6And7() {
        const Word word6 = Ask(6), word7 = Ask(7);
        const int value = kHighByte.Get(word6);
        if (kLowByte.Get(word6) == value && kHighByte.Get(word7) == value)
            return;
        m_image.SetEepromWord(6, static_cast<Word>(kHighByte.Place(value) | value));
        m_image.SetEepromWord(7, static_cast<Word>(kHighByte.Place(value) | kLowByte.Get(word7)));
        UpdateHeaderChecksum(m_image, m_layout);
        for (const int word : {6, 7, m_layout.ChecksumWord()})
            WriteImageWord(m_link, m_image, word);
    }

    // Until the end marker is back, the radio knows that its data is incomplete.
    void Write() {
        m_link.WriteWord(m_layout.EepromWriteEnd, 0xFFFF);
        m_link.Pause(5ms);
        m_link.User().ShowStatus(kPleaseWait, {});

        const int lastEepromBlock = m_layout.LastEepromBlock();
        int block = m_first;
        if (block <= lastEepromBlock) {
            // The band page is factory data.
            block = m_settings.OnlyOneBlock ? m_end : lastEepromBlock + (m_checked ? 2 : 1);
            ShowBlock(m_settings.OnlyOneBlock ? m_first : block);
            WriteWords();
        }
        for (; block < m_end; ++block) {
            m_link.ForgetFailures();
            if (!IsSkipped(block))
                WriteBlock(block);
            ShowBlock(block + 1);
            m_link.Pause(kPageWrite.Pause);
        }

        m_link.WriteWord(m_layout.EepromWriteEnd, kEndMarker);
        ShowBlock(m_end);
        m_link.FinalPause();
    }

    void WriteWords() {
        int first = m_checked ? m_layout.ChecksumLastWord + 1 : 0;
        int last = m_checked || m_settings.OnlyOneBlock ? m_layout.EditableEepromEnd : kEndMarkerWord;
        if (m_settings.OnlyOneBlock && m_first == 0)
            last = kEepromWordsPerBlock - 1;
        else if (m_settings.OnlyOneBlock)
            first = kEepromWordsPerBlock;

        if (first <= m_layout.ChecksumWord() && IsWritable(m_layout.ChecksumWord()))
            UpdateHeaderChecksum(m_image, m_layout);
        for (int word = first; word <= last; ++word) {
            if (IsWritable(word)) {
                WriteImageWord(m_link, m_image, word);
                m_link.Pause(kWordWrite.Pause);
            }
        }
        if (!m_data.IsPortable)
            WriteImageWord(m_link, m_image, 0x7A);
        if (HasStandardLayout())
            for (const auto& [word, value] : ForceWords(m_data))
                m_link.WriteWord(word, value);
    }

    bool IsWritable(int word) const {
        if (word == 0x76)
            return false;
        return m_data.HasMobileTypeCode() ? word <= 0x7C : word >= 0x11 && word <= 0x7D && word != 0x6F;
    }

    void WriteBlock(int block) {
        std::array<Byte, kBlockSize> page{};
        CopyBytes(m_image.Block(block), page);
        if (block == kDialBlock && m_checked && HasStandardLayout())
            Bits{7, 6}.Set(page[1], 0b01);
        m_link.WritePage(block, page);
    }

    bool IsSkipped(int block) const {
        return block > m_layout.LastEepromBlock() && m_checked && HasStandardLayout() &&
               !HoldsData(block, m_image, m_data.IsPortable);
    }

    bool HasStandardLayout() const { return m_layout.FlashStart == StandardLayout(m_data.IsPortable).FlashStart; }
    void ShowBlock(int block) { m_link.ShowBlock(Direction::Send, block, m_end, m_first); }

    RadioLink& m_link;
    const TransferSettings& m_settings;
    const MemoryLayout& m_layout;
    RadioData& m_data;
    RadioImage& m_image;
    bool m_checked; // no manufacturer privilege: the radio must fit the data, and keeps its factory data
    int m_first = 0;
    int m_end;
    AdjustmentBuffer m_identity;
};

} // namespace

Outcome SendToRadio(RadioLink& link, const TransferSettings& settings, RadioData& data, std::string& productionSerial) {
    return link.Run([&] {
        RadioData next = data;
        if (settings.MobileLayout.IsSmallMemory)
            SendBlockStream(link, settings, next);
        else
            Sender(link, settings, next).Send(productionSerial);
        data = next;
    });
}

void WakeRadio(RadioLink& link) {
    Word value = 0;
    const Reply reply = link.ReadEepromWord(kHardwareWord, value);
    link.Pause(50ms);
    if (reply != Reply::Ok) {
        link.AwaitRadioReady(Direction::Send);
        link.ReadWord(kHardwareWord, kWakeRead);
    }
}

void WriteImageWord(RadioLink& link, const RadioImage& image, int word) {
    const bool readsBack = word != 0x0F && (word < 0x36 || word > 0x3A);
    link.WriteWord(word, image.EepromWord(word), readsBack ? Verify::Yes : Verify::No);
}

} // namespace tl58
