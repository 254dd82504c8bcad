#include "listing/Listing.h"

#include <algorithm>

namespace tl58 {
namespace {

// No text reaches further right or down than the frames of its listing.
struct MeasuringSheet : Sheet {
    double Width = 1;
    double Height = 1;

    void Frame(const Rect& frame) override {
        Width = std::max<double>(Width, frame.Right + kPenWidth);
        Height = std::max<double>(Height, frame.Bottom + kPenWidth);
    }
    void Text(int /*x*/, int /*y*/, std::string_view /*text*/, int /*room*/) override {}
    void TextDown(int /*x*/, int /*y*/, std::string_view /*text*/) override {}
    void EndPage() override {}
};

} // namespace

double ScaleToFit(const Listing& listing, const PrintLayout& layout, int pageWidth) {
    MeasuringSheet sheet;
    listing(LinePrinter(sheet, layout));
    return std::min({1.0, pageWidth / sheet.Width, layout.PageHeight / sheet.Height});
}

} // namespace tl58
