// The faces and glyphs of the flat buttons.
#pragma once

#include "controls/flat/LineArt.h"

namespace tl58::art {

inline constexpr int kGlyphSize = 12;
inline constexpr int kTriangleSize = 11;

struct ButtonState {
    bool Enabled;
    bool Pressed;
    bool Flat; // without relief
    Qt::CheckState Check;

    [[nodiscard]] bool Checked() const { return Check != Qt::Unchecked; }
};

// A latching face is that of a check box or radio button in the shape of a push button.
void DrawButtonFace(const Canvas& canvas, const QRect& rect, const ButtonState& state, bool latching);
void DrawCheckBoxGlyph(const Canvas& canvas, const QRect& box, const ButtonState& state, bool cross);
void DrawRadioGlyph(Canvas canvas, const QRect& box, const ButtonState& state);
// The anchor is the triangle's top right corner.
void DrawTriangle(Canvas canvas, QPoint anchor, const ButtonState& state, const QColor& face, bool turning);

} // namespace tl58::art
