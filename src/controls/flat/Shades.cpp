/*
 * Works out the colours that flat controls are painted with, from the desktop palette and a
 * control's own colour. The Inks constructor fills its table in order, as later entries are mixed
 * or stepped from earlier ones, and With returns a changed copy. The rules treat red, green and
 * blue separately and drop the alpha, so derived colours are opaque.
 */
#include "controls/flat/Shades.h"

#include <QPalette>

#include <algorithm>

namespace tl58 {
namespace {

constexpr int kFull = 255;

QColor EachChannel(const QColor& color, auto rule) {
    return {rule(color.red()), rule(color.green()), rule(color.blue())};
}

} // namespace

// Lightening (230, 100, 0) by 51 gives (230, 151, 51), as 281 is out of range; BrightenColor gives
// (255, 151, 51).
QColor LightenColor(const QColor& color, int amount) {
    return EachChannel(color, [=](int value) {
        const int moved = value + amount;
        return moved < 0 || moved > kFull ? value : moved;
    });
}

QColor DarkenColor(const QColor& color, int amount) {
    return LightenColor(color, -amount);
}

QColor BrightenColor(const QColor& color, int amount) {
    return EachChannel(color, [=](int value) { return std::clamp(value + amount, 0, kFull); });
}

QColor DimColor(const QColor& color, int amount) {
    return BrightenColor(color, -amount);
}

QColor MixColors(const QColor& from, const QColor& to) {
    return {(from.red() + to.red()) / 2, (from.green() + to.green()) / 2, (from.blue() + to.blue()) / 2};
}

Inks::Inks(const QPalette& palette, const QColor& own) {
    using enum Ink;
    // The active group is asked for, so the shades stay the same when the window is inactive.
    const auto system = [&](QPalette::ColorRole role) { return palette.color(QPalette::Active, role); };
    Inks& inks = *this;
    inks[Highlight] = system(QPalette::Light);
    inks[Light] = system(QPalette::Midlight);
    inks[Face] = system(QPalette::Button);
    inks[Shadow] = system(QPalette::Dark);
    inks[Dark] = system(QPalette::Shadow);
    inks[Frame] = system(QPalette::WindowText);
    inks[Window] = system(QPalette::Base);
    inks[FaceMix] = MixColors(inks[Face], inks[Shadow]);
    inks[DarkMix] = MixColors(inks[Shadow], inks[Dark]);

    inks[Own] = own;
    // Each shade steps from the one before, so a channel can come to rest: 120 goes to 171, 222
    // and again 222.
    inks[Lighter1] = LightenColor(own);
    inks[Lighter2] = LightenColor(inks[Lighter1]);
    inks[Lighter3] = LightenColor(inks[Lighter2]);
    inks[Darker1] = DarkenColor(own);
    inks[Darker2] = DarkenColor(inks[Darker1]);
}

Inks Inks::With(std::initializer_list<Substitution> substitutions) const {
    Inks inks = *this;
    // Reads from the unchanged table, so two inks can be swapped and the order matters only if one
    // is replaced twice.
    for (const Substitution& substitution : substitutions)
        inks[substitution.For] = (*this)[substitution.Use];
    return inks;
}

} // namespace tl58
