/*
 * Paints button faces and the glyphs of check boxes, radio buttons and triangles from tables of
 * strokes. A stroke names an Ink rather than a colour, so one shape serves several states: the
 * functions swap inks in a copy of the canvas and keep the strokes. The flat style does without
 * the relief and has its own outlines and fills. The order of the calls counts, because later
 * strokes cover earlier ones: the fill comes first, then the relief, then corner points and marks.
 */
#include "controls/flat/ButtonArt.h"

#include <QPainter>

namespace tl58::art {
namespace {

using enum Ink;

// Passed to DimColor for a pressed radio button; an enabled one that is not pressed passes 0.
constexpr int kPressedRadioDimming = 40;

const Stroke kRaisedFrame[] = {
    {Highlight, {{L + 2, B - 4}, {L + 2, T + 2}, {R - 3, T + 2}}},
    {Highlight, {{L + 3, T + 3}}},
    {FaceMix, {{L + 3, B - 3}, {R - 4, B - 3}, {R - 4, B - 4}, {R - 3, B - 4}, {R - 3, T + 2}}},
    {Shadow, {{L + 3, B - 2}, {R - 3, B - 2}, {R - 3, B - 3}, {R - 2, B - 3}, {R - 2, T + 2}}},
    {FaceMix, {{L + 1, T + 2}}},
    {FaceMix, {{L + 2, T + 1}}},
    {FaceMix, {{R - 3, T + 1}}},
    {FaceMix, {{R - 2, T + 2}}},
    {FaceMix, {{L + 2, B - 2}}},
    {FaceMix, {{L + 1, B - 3}}},
};

const Stroke kSunkenFrame[] = {
    {DarkMix, {{L + 1, B - 4}, {L + 1, T + 2}, {L + 2, T + 2}, {L + 2, T + 1}, {R - 3, T + 1}}},
    {Shadow, {{L + 2, B - 4}, {L + 2, T + 3}, {L + 3, T + 3}, {L + 3, T + 2}, {R - 3, T + 2}}},
    {Light, {{L + 3, B - 2}, {R - 4, B - 2}, {R - 2, B - 4}, {R - 2, T + 2}}},
    {Face, {{L + 3, B - 3}, {R - 4, B - 3}, {R - 4, B - 4}, {R - 3, B - 4}, {R - 3, T + 2}}},
    {Face, {{R - 2, T + 2}}},
    {Face, {{L + 2, B - 2}}},
};

// Kept apart from kSunkenFrame because a latched button swaps the inks of that frame, but draws
// these two points in the unswapped Shadow.
const Stroke kSunkenFrameEnds[] = {
    {Shadow, {{R - 3, T + 1}}},
    {Shadow, {{L + 1, B - 3}}},
};

const Stroke kFrameCorners[] = {
    {DarkMix, {{L, T + 2}}},     {DarkMix, {{L + 2, T}}},     {DarkMix, {{R - 3, T}}},     {DarkMix, {{R - 1, T + 2}}},
    {DarkMix, {{R - 1, B - 3}}}, {DarkMix, {{R - 3, B - 1}}}, {DarkMix, {{L + 2, B - 1}}}, {DarkMix, {{L, B - 3}}},
};

const Stroke kCheckBoxCorners[] = {
    {Face, {{R - 1, T}}},
    {Face, {{L, B - 1}}},
};

// The order matters at the end: the flat style draws just the last two strokes, and just the last
// one when disabled.
const Stroke kTick[] = {
    {Shadow, {{4, 8}, {9, 3}, {9, 5}}},
    {FaceMix, {{2, 6}, {4, 8}}},
    {FaceMix, {{5, 8}, {9, 4}}},
    {Shadow, {{11, 1}}},
    {FaceMix, {{12, 1}}},
    {FaceMix, {{11, 2}}},
    {Dark, {{1, 4}, {4, 7}, {12, -1}}},
    {Dark, {{2, 4}, {4, 6}, {11, -1}}},
};

const Stroke kCross[] = {
    {Shadow, {{3, 7}, {9, 1}}}, {FaceMix, {{3, 8}, {9, 2}}}, {Shadow, {{8, 7}}},       {FaceMix, {{8, 8}}},
    {Dark, {{2, 1}, {8, 7}}},   {Dark, {{2, 2}, {8, 8}}},    {Dark, {{2, 6}, {8, 0}}}, {Dark, {{2, 7}, {8, 1}}},
};

const Stroke kDash[] = {
    {FaceMix, {{3, 6}, {9, 6}}},
    {FaceMix, {{8, 5}}},
    {Dark, {{2, 4}, {8, 4}}},
    {Dark, {{2, 5}, {8, 5}}},
};

const Stroke kFlatCross[] = {
    {Dark, {{0, 0}, {10, 10}}},
    {Dark, {{0, 9}, {10, -1}}},
};

const Stroke kDisabledFlatCross[] = {
    {Dark, {{0, 0}, {10, 10}}},
    {Dark, {{1, 8}, {9, 0}}},
};

const Stroke kRadioRim[] = {
    {DarkMix, {{0, 4}, {5, -1}}},
    {DarkMix, {{7, 0}, {12, 5}}},
    {DarkMix, {{11, 7}, {6, 12}}},
    {DarkMix, {{4, 11}, {-1, 6}}},
};

// As it stands, this is the raised look; the sunken one is the same table after half a turn, so a
// change here alters both.
const Stroke kRadioBevel[] = {
    {Light, {{1, 6}, {1, 4}, {4, 1}, {7, 1}}},
    {Light, {{2, 8}, {9, 1}}},
    {Light, {{3, 8}, {9, 2}}},
    {Light, {{4, 8}, {9, 3}}},
    {Highlight, {{2, 7}, {2, 4}, {6, 4}}},
    {Highlight, {{4, 5}, {4, 2}, {8, 2}}},
    {FaceMix, {{6, 9}, {10, 5}}},
    {FaceMix, {{7, 9}, {10, 6}}},
    {Shadow, {{4, 10}, {7, 10}, {10, 7}, {10, 3}}},
    {Highlight, {{3, 5}}},
    {Highlight, {{5, 3}}},
    {Face, {{2, 2}}},
    {Light, {{3, 3}}},
    {Light, {{3, 6}}},
    {Light, {{6, 3}}},
};

const Stroke kRadioSmoothing[] = {
    {Shadow, {{0, 3}}},  {Shadow, {{3, 0}}},  {Shadow, {{8, 0}}},  {Shadow, {{11, 3}}},
    {Shadow, {{11, 8}}}, {Shadow, {{8, 11}}}, {Shadow, {{3, 11}}}, {Shadow, {{0, 8}}},
};

// The x values are negative because the triangles lie to the left of their anchor. The Frame
// stroke returns to its first point to close the outline.
const Stroke kCollapsed[] = {
    {Frame, {{-7, 0}, {-7, 10}, {-2, 5}, {-7, 0}}},
    {Shadow, {{-6, 10}, {-1, 5}}},
    {Face, {{-5, 3}, {-5, 7}}},
    {Face, {{-4, 4}, {-4, 6}}},
    {Face, {{-6, 8}}},
    {Light, {{-6, 2}, {-6, 8}}},
    {FaceMix, {{-5, 7}, {-2, 4}}},
};

const Stroke kTurning[] = {
    {Frame, {{-10, 7}, {-3, 0}, {-3, 7}, {-10, 7}}},
    {Shadow, {{-9, 8}, {-2, 8}, {-2, 0}}},
    {Face, {{-7, 6}, {-4, 3}}},
    {Face, {{-5, 5}}},
    {Light, {{-8, 6}, {-3, 1}}},
    {FaceMix, {{-6, 6}, {-4, 6}, {-4, 2}}},
};

const Stroke kExpanded[] = {
    {Frame, {{0, 3}, {-10, 3}, {-5, 8}, {0, 3}}},
    {Shadow, {{-4, 8}, {1, 3}}},
    {Face, {{-7, 5}, {-3, 5}}},
    {Face, {{-6, 6}, {-4, 6}}},
    {Face, {{-2, 4}}},
    {Light, {{-8, 4}, {-2, 4}}},
    {FaceMix, {{-5, 7}, {-2, 4}}},
};

QColor Inverted(const QColor& color) {
    // The complement flips alpha too, but fromRgb ignores it and makes the colour opaque:
    // 0xffffffff, white, becomes 0x00000000 and so opaque black.
    return QColor::fromRgb(~color.rgb());
}

QBrush Checkerboard(const QColor& first, const QColor& second) {
    QImage tile(2, 2, QImage::Format_RGB32);
    tile.fill(second);
    // The brush repeats the tile, so setting one diagonal is enough for the whole pattern.
    tile.setPixelColor(0, 0, first);
    tile.setPixelColor(1, 1, first);
    return tile;
}

void DrawFlatFace(const Canvas& canvas, const QRect& rect, const ButtonState& state, bool latching) {
    const QColor window = canvas.Colors[Window];
    const QColor inverse = Inverted(window);
    const bool on = state.Pressed || state.Checked();
    // An enabled latching button that is on is outlined in the window colour, as its fill is then
    // the inverse or a mix of both. A plain button that is on has outline and fill in the same
    // inverse colour.
    const QColor outline = !state.Enabled   ? canvas.Colors[latching ? DarkMix : Shadow]
                           : latching && on ? window
                                            : inverse;
    canvas.Box(rect, kRounded, outline,
               latching && state.Pressed ? Checkerboard(window, inverse)
               : on                      ? inverse
                                         : window);
}

// Without the relief, a mark is only its dark strokes, which come last.
Drawing Mark(const ButtonState& state, bool cross) {
    if (state.Check == Qt::PartiallyChecked)
        return state.Flat ? Drawing(kDash).last(2) : kDash;
    if (!cross)
        return state.Flat ? Drawing(kTick).last(state.Enabled ? 2 : 1) : kTick;
    if (!state.Flat)
        return kCross;
    return state.Enabled ? kFlatCross : kDisabledFlatCross;
}

void DotOutline(const Canvas& canvas, const QRect& box) {
    // Clears every other pixel of a frame that must already be painted. In a box of 12 by 12 the
    // cleared pixels all have an odd x + y, such as (1, 0), (11, 0) and (0, 11), so the pattern
    // runs on round the corners. One count serves both directions, so the box has to be square.
    for (int i = 1; i < box.width(); i += 2) {
        for (const QPoint dot :
             {QPoint(i, 0), QPoint(i - 1, box.height() - 1), QPoint(0, i), QPoint(box.width() - 1, i - 1)})
            canvas.Fill({box.topLeft() + dot, QSize(1, 1)}, Window);
    }
}

void DrawRadioRelief(const Canvas& canvas, const QRect& box, bool sunken) {
    canvas.Draw(box, kRadioRim);
    // The painter is shared with the caller, so the half turn must be undone before anything else
    // is drawn.
    canvas.Painter.save();
    if (sunken) {
        // Maps x to twice the centre minus x. For a box 12 wide at x = 10, QRectF gives the centre
        // 16, so the pixel from 10 to 11 lands on 21 to 22, the last one. The whole-number centre
        // of QRect would be 15 and put it two pixels off.
        canvas.Painter.translate(QRectF(box).center() * 2);
        canvas.Painter.scale(-1, -1);
    }
    canvas.Draw(box, kRadioBevel);
    canvas.Painter.restore();
}

} // namespace

void DrawButtonFace(const Canvas& canvas, const QRect& rect, const ButtonState& state, bool latching) {
    if (state.Flat) {
        DrawFlatFace(canvas, rect, state, latching);
        return;
    }
    const Inks& inks = canvas.Colors;
    // Pressing wins over being checked: while it is held down, a checked button looks like an
    // unchecked one that is pressed.
    const bool latched = state.Checked() && !state.Pressed;
    canvas.Box(rect, kRounded, inks[state.Enabled ? Frame : Shadow],
               latched ? Checkerboard(inks[Highlight], inks[Face]) : inks[state.Pressed ? FaceMix : Face]);
    if (!state.Enabled)
        return;
    if (latched)
        canvas.With({{DarkMix, Shadow}, {Shadow, FaceMix}, {Light, Highlight}, {Face, Light}}).Draw(rect, kSunkenFrame);
    else
        canvas.Draw(rect, state.Pressed ? Drawing(kSunkenFrame) : kRaisedFrame);
    if (latched || state.Pressed)
        canvas.Draw(rect, kSunkenFrameEnds);
    canvas.Draw(rect, kFrameCorners);
}

void DrawCheckBoxGlyph(const Canvas& canvas, const QRect& box, const ButtonState& state, bool cross) {
    const QRect inside = Shrunk(box, 1);
    if (state.Flat) {
        canvas.Box(box, kSquare, Frame, Window);
        if (!state.Enabled)
            DotOutline(canvas, box);
        if (state.Pressed)
            canvas.Box(inside, kSquare, Frame, Window);
    } else {
        canvas.Box(box, kSquare, state.Enabled ? Frame : Shadow, state.Pressed ? FaceMix : Face);
        if (state.Enabled)
            canvas.Bevel(inside, state.Pressed ? Shadow : Highlight, state.Pressed ? Light : Shadow);
        canvas.Draw(inside, kCheckBoxCorners);
    }
    if (state.Checked()) {
        // With the relief, a disabled mark is made fainter by its inks; in the flat style, ticks
        // and crosses show it by the strokes that Mark picks.
        const bool faint = !state.Enabled && !state.Flat;
        (faint ? canvas.With({{Shadow, FaceMix}, {Dark, Shadow}}) : canvas).Draw(inside, Mark(state, cross));
    }
}

void DrawRadioGlyph(Canvas canvas, const QRect& box, const ButtonState& state) {
    if (state.Flat) {
        canvas.Box(box, kCircle, Frame, Window);
        if (state.Pressed)
            canvas.Box(Shrunk(box, 1), kSmallCircle, Frame, Window);
    } else if (state.Enabled) {
        // The canvas is passed by value, so these changes do not reach the caller. They must come
        // before the box, which is already filled with Face.
        for (const Ink ink : {Face, Shadow, Highlight, FaceMix, Light})
            canvas.Colors[ink] = DimColor(canvas.Colors[ink], state.Pressed ? kPressedRadioDimming : 0);
        canvas.Box(box, kCircle, Frame, Face);
        DrawRadioRelief(canvas, box, state.Checked() || state.Pressed);
        canvas.Draw(box, kRadioSmoothing);
    } else {
        canvas.Box(box, kCircle, Shadow, Face);
        canvas.With({{Shadow, FaceMix}}).Draw(box, kRadioSmoothing);
    }
    if (state.Checked()) {
        // In the flat style the dot stays dark even when disabled.
        const Ink dot = state.Enabled || state.Flat ? Dark : Shadow;
        canvas.Box(Shrunk(box, 3), kNicked, dot, dot);
    }
}

void DrawTriangle(Canvas canvas, QPoint anchor, const ButtonState& state, const QColor& face, bool turning) {
    if (!state.Enabled) {
        // Fills the triangle with parallel lines, each 2 shorter than the one before, narrowing
        // towards the tip. They start at a corner of the matching table: (0, 3) when expanded,
        // (-7, 0) when collapsed. Turning has no disabled look of its own.
        for (int i = 0; i <= kTriangleSize / 2; ++i) {
            if (state.Checked())
                canvas.Line(anchor + QPoint(-i, 3 + i), anchor + QPoint(i - kTriangleSize, 3 + i), Shadow);
            else
                canvas.Line(anchor + QPoint(i - 7, i), anchor + QPoint(i - 7, kTriangleSize - i), Shadow);
        }
        return;
    }
    // Face must be set first, as Light and FaceMix are derived from it; that way the dimming for a
    // press carries over to them.
    canvas.Colors[Face] = state.Pressed && !turning ? DimColor(face) : face;
    canvas.Colors[Light] = BrightenColor(canvas.Colors[Face]);
    canvas.Colors[FaceMix] = DimColor(canvas.Colors[Face]);
    // Turning hides the checked state: one drawing serves both directions. The arrays differ in
    // length and so in type, and Drawing gives the choice a common one.
    canvas.Draw(anchor, turning ? Drawing(kTurning) : state.Checked() ? Drawing(kExpanded) : kCollapsed);
}

} // namespace tl58::art
