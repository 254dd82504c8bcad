/*
 * Forces fixed bits in a series of EEPROM words and lists each word with its resulting value. The
 * kind of radio decides which words take part and with which masks.
 */
#include "link/protocol/ForcedWords.h"

namespace tl58 {

std::vector<ForcedWord> ForceWords(RadioData& data) {
    RadioImage& image = data.RadioImage;
    const bool portable = data.IsPortable;
    const bool later = data.HasMobileTypeCode() || data.IsLaterPortable();

    std::vector<ForcedWord> words;
    // The masks are of the whole word, whose low byte is the one at the even address.
    const auto force = [&](int word, Word clear, Word set) {
        // Clears first, then sets: with the masks 0x0080 and 0x0008, 0x00F0 becomes 0x0078.
        image.SetEepromWord(word, static_cast<Word>((image.EepromWord(word) & ~clear) | set));
        words.push_back({word, image.EepromWord(word)});
    };

    // Empty masks leave the word as it is, but still put it on the list.
    force(0x7E, 0x0000, 0x0000);
    force(0x15, 0x0080, 0x0008);
    if (portable || later) {
        force(0x5B, portable ? 0x0000 : 0x0080, 0x0000);
        words.back().Value |= 0x0001; // in the radio only
    }
    force(0x5C, 0x0300, 0x0400);
    if (!portable && later)
        force(0x5D, 0x00C7, 0x0000);
    force(0x65, 0xFFF0, 0x0000);
    force(0x66, portable ? 0x8000 : 0x8200, 0x2000);
    force(0x68, 0x1006, 0x0800);
    force(0x6A, 0x0F00, 0x0900);
    force(0x70, 0xFFFF, 0xFFFF);
    force(0x71, portable ? 0xFFFF : 0xFF00, 0xFE00);
    force(0x72, 0xFFFF, 0xFFFF);
    force(0x73, 0xFFFF, 0xFE33);
    force(0x74, later ? 0x1F00 : 0x7F00, later ? 0x050F : 0x250F);
    // On a portable, word 0x7B becomes a copy of word 0x0F.
    if (portable)
        force(0x7B, 0xFFFF, image.EepromWord(0x0F));
    else
        force(0x7B, 0x00DF, 0x0000);
    // A later portable matches neither case, so its word 0x7D is not listed.
    if (!later)
        force(0x7D, 0xFFFF, portable ? 0xFFFF : 0xF8FF);
    else if (!portable)
        force(0x7D, 0x0000, 0xC000);
    return words;
}

} // namespace tl58
