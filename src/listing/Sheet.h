// The paper that listings draw on, in dots of 1/600 inch from the top left corner of the printable area.
#pragma once

#include <limits>
#include <string_view>

namespace tl58 {

constexpr int kDotsPerInch = 600;
constexpr int kPenWidth = 4;
constexpr int kAnyWidth = std::numeric_limits<int>::max();

struct Rect {
    int Left;
    int Top;
    int Right;
    int Bottom;

    bool operator==(const Rect&) const = default;
};

// A page begins with the first drawing on it, so no sheet comes out blank.
class Sheet {
public:
    virtual ~Sheet() = default;

    // Blanks what is inside, so a frame goes before its text.
    virtual void Frame(const Rect& frame) = 0;
    // Placed by its top left corner, and condensed if it is wider than `room`.
    virtual void Text(int x, int y, std::string_view text, int room) = 0;
    // Turned clockwise: it runs down from y, to the left of x.
    virtual void TextDown(int x, int y, std::string_view text) = 0;
    virtual void EndPage() = 0;
};

// What a listing measures in, so that its proportions follow the font.
struct PrintLayout {
    // The text height includes the font's leading.
    constexpr PrintLayout(int letterWidth, int textHeight, int pageHeight)
        : Unit(letterWidth), Left(4 * Unit), Gap(textHeight / 6), LineHeight(textHeight + 2 * Gap),
          PageHeight(pageHeight) {}

    int Unit;
    int Left;
    int Gap;
    int LineHeight;
    int PageHeight;
};

} // namespace tl58
