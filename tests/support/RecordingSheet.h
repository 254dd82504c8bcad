// A sheet that remembers what is drawn on it, and finds it again.
#pragma once

#include "listing/LinePrinter.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace tl58 {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '(' << rect.Left << ", " << rect.Top << ")-(" << rect.Right << ", " << rect.Bottom << ')';
}

// Pages count from 0.
struct Place {
    int X;
    int Y;
    int Page = 0;

    bool operator==(const Place&) const = default;
    friend void PrintTo(const Place& at, std::ostream* out) { *out << at.X << ", " << at.Y << " on page " << at.Page; }
};

struct PrintedText {
    std::string Text;
    Place At;
    bool Down;
    Rect Frame; // the last one drawn before it
};

class RecordingSheet : public Sheet {
public:
    using Strings = std::vector<std::string>;

    // A unit of 33 dots, a gap of 13 and lines of 104.
    PrintLayout Layout{33, 78, 6800};
    std::vector<PrintedText> Texts;
    int Pages = 0;

    // What a listing is given.
    LinePrinter Out() { return {*this, Layout}; }

    // In units from the left margin, and in lines from the first.
    int X(int units) const { return Layout.Left + units * Layout.Unit; }
    int Y(int line) const { return Layout.Gap + (2 + line) * Layout.LineHeight; }
    Place At(int units, int line, int page = 0) const { return {X(units), Y(line), page}; }

    int Count(std::string_view text) const { return std::ranges::count(Texts, text, &PrintedText::Text); }

    // The first time it was printed, or a later one.
    const PrintedText& Find(std::string_view text, int skip = 0) const {
        for (const PrintedText& printed : Texts)
            if (printed.Text == text && skip-- == 0)
                return printed;
        throw std::invalid_argument("not printed: " + std::string(text));
    }

    // What was printed next: a label's value.
    const PrintedText& After(std::string_view label, int skip = 0) const {
        return Texts.at(&Find(label, skip) - Texts.data() + 1);
    }

    // The horizontal texts of a line, in the order of printing.
    Strings Line(int line, int page = 0) const {
        Strings texts;
        for (const PrintedText& printed : Texts)
            if (printed.At.Page == page && printed.At.Y == Y(line) && !printed.Down)
                texts.push_back(printed.Text);
        return texts;
    }

    void Frame(const Rect& frame) override {
        OpenPage();
        m_frame = frame;
    }
    void Text(int x, int y, std::string_view text, int /*room*/) override {
        Texts.push_back({std::string(text), {x, y, OpenPage()}, false, m_frame});
    }
    void TextDown(int x, int y, std::string_view text) override {
        Texts.push_back({std::string(text), {x, y, OpenPage()}, true, m_frame});
    }
    void EndPage() override { m_pageOpen = false; }

private:
    int OpenPage() {
        Pages += m_pageOpen ? 0 : 1;
        m_pageOpen = true;
        return Pages - 1;
    }

    Rect m_frame{};
    bool m_pageOpen = false;
};

} // namespace tl58
