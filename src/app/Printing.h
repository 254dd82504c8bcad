// The entries of the Print menu, and the driver that takes each from the print dialog to the finished document.
#pragma once

#include <span>
#include <string_view>

namespace tl58 {

class CMainDialog;

struct PrintKind {
    std::string_view MenuText;
    void (*Print)(CMainDialog& window);
};

[[nodiscard]] std::span<const PrintKind> PrintKinds();

} // namespace tl58
