// Any bytes as a data file are refused or loaded. What is loaded prints; whatever is then saved loads again, and saves
// as the same bytes.

#include "fivetone/FiveToneListing.h"
#include "pages/global/GlobalListing.h"
#include "pages/options/DtmfAniListing.h"
#include "pages/options/MobileSpecialListing.h"
#include "pages/repeater/ChannelPlanListing.h"
#include "pages/zone/ZoneListing.h"
#include "support/LoadAndSave.h"
#include "support/RecordingSheet.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace tl58;

    RadioData data;
    if (DecodeDataFile({bytes, size}, data, MakeDefaultFile))
        return 0;
    for (const auto print : {PrintGlobal1, PrintGlobal2, PrintMobileSpecial, PrintDtmfAni, PrintZones, PrintChannelPlan,
                             PrintFiveToneCommon, PrintFiveToneCodes})
        print(data, RecordingSheet().Out());

    const auto saved = LoadAndSave({bytes, size});
    if (saved && LoadAndSave(*saved) != saved)
        std::abort();
    return 0;
}
