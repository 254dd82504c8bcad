// The colours of the flat controls, and the three rules that derive them.
#pragma once

#include <QColor>

#include <array>

class QPalette;

namespace tl58 {

inline constexpr int kShadeStep = 51;

// A channel that would leave its range keeps its value, so a strong colour keeps its hue.
[[nodiscard]] QColor LightenColor(const QColor& color, int amount = kShadeStep);
[[nodiscard]] QColor DarkenColor(const QColor& color, int amount = kShadeStep);
// A channel stops at the end of its range.
[[nodiscard]] QColor BrightenColor(const QColor& color, int amount = kShadeStep);
[[nodiscard]] QColor DimColor(const QColor& color, int amount = kShadeStep);
// Half way, rounding down.
[[nodiscard]] QColor MixColors(const QColor& from, const QColor& to);

enum class Ink {
    // The desktop's bevel, from light to dark, its outlines and its entry fields.
    Highlight,
    Light,
    Face,
    FaceMix,
    Shadow,
    DarkMix,
    Dark,
    Frame,
    Window,
    // The shades of a control's own colour.
    Lighter3,
    Lighter2,
    Lighter1,
    Own,
    Darker1,
    Darker2,
};

class Inks {
public:
    explicit Inks(const QPalette& palette, const QColor& own = {});

    QColor& operator[](Ink ink) { return m_colors[static_cast<size_t>(ink)]; }
    const QColor& operator[](Ink ink) const { return m_colors[static_cast<size_t>(ink)]; }

    struct Substitution {
        Ink For;
        Ink Use;
    };
    [[nodiscard]] Inks With(std::initializer_list<Substitution> substitutions) const;

private:
    std::array<QColor, static_cast<size_t>(Ink::Darker2) + 1> m_colors;
};

} // namespace tl58
