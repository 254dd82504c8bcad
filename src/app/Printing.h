// The entries of the Print menu, and the driver that takes each from the print dialog to the finished document.
#pragma once

#include <span>
#include <string_view>

class QImage;

namespace tl58 {

class CMainDialog;

struct PrintKind {
    std::string_view MenuText;
    void (*Print)(CMainDialog& window);
};

[[nodiscard]] std::span<const PrintKind> PrintKinds();

// What Print > Key puts on paper: the window from the tabs down, with the whole of the page that is shown however far
// it scrolls, in the style's light colours whatever the desktop's are.
[[nodiscard]] QImage CaptureKeyPage(CMainDialog& window);

} // namespace tl58
