/*
 * Unpacks flags, times and a text from header bytes that the sections share: of byte 0xB6, bits 4
 * and 5 go to the home zone and bit 6 to the power-on message.
 */
#include "model/HeaderViews.h"

namespace tl58 {

void CFlagSection::LoadFromImage(const RadioImage& image) {
    Flag = Bit(7).Get(image[0xCF]);
}

void CHomeZoneSection::LoadFromImage(const RadioImage& image, const CChannelGroupModel& model) {
    const int zone = Bits{4, 0}.Get(image[0x8D]);
    HomeZoneNumber = static_cast<Byte>(zone + 1);
    // The stored group counts within its zone: stored zone 2 and group 3 give zone number 3 and
    // group number FirstGroup(2) + 4.
    HomeGroupNumber = static_cast<Byte>(model.FirstGroup(zone) + image[0x8C] + 1);
    HomeFlagB6Bit5 = Bit(5).Get(image[0xB6]);
    HomeFlagB6Bit4 = Bit(4).Get(image[0xB6]);
    HomeTimeB8 = image[0xB8];
    HomeTimeBB = image[0xBB];
    HomeModeD0 = static_cast<Byte>(Bits{4, 3}.Get(image[0xD0]));
}

void CPowerOnMessageSection::LoadFromImage(const RadioImage& image) {
    PowerOnFlagB6 = Bit(6).Get(image[0xB6]);
    PowerOnFlagBA = Bit(3).Get(image[0xBA]);
    PowerOnFlagCD = Bit(1).Get(image[0xCD]);
    PowerOnFlagD1 = Bit(4).Get(image[0xD1]);
    image.Read(kPowerOnTextAddress, PowerOnMessage);
}

} // namespace tl58
