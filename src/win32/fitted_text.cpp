#include "win32/fitted_text.h"

#include <algorithm>
#include <vector>

namespace varnok::win32 {
namespace {

// The text's lines as a word-wrapping label breaks them: at line ends, then at the last
// space that fits, or anywhere within a word wider than the box. Each line is given
// by where it starts; a line that is still too wide says so.
struct Line {
    std::size_t start;
    std::size_t end;
};

std::vector<Line> wrap(const MeasureText& widthOf, const std::wstring& text, int width) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t stop = text.find(L'\n', start);
        if (stop == std::wstring::npos) stop = text.size();
        // One paragraph: as many words as fit on each line.
        std::size_t from = start;
        do {
            std::size_t end = stop;
            while (end > from && widthOf(std::wstring_view(text).substr(from, end - from)) > width) {
                const std::size_t space = text.rfind(L' ', end - 1);
                end = space != std::wstring::npos && space > from ? space : end - 1;
            }
            if (end == from) end = std::min(stop, from + 1);  // not even one character fits
            lines.push_back({from, end});
            from = end;
            while (from < stop && text[from] == L' ') ++from;
        } while (from < stop);
        start = stop + 1;
    }
    return lines;
}

// Runs of white space as one space, none at either end.
std::wstring simplified(const std::wstring& text) {
    std::wstring out;
    for (const wchar_t c : text) {
        const bool space = c == L' ' || c == L'\n' || c == L'\r' || c == L'\t';
        if (space) {
            if (!out.empty() && out.back() != L' ') out += L' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == L' ') out.pop_back();
    return out;
}

// The longest start of `text` that fits with "…" after it.
std::wstring elided(const MeasureText& widthOf, const std::wstring& text, int width) {
    if (widthOf(text) <= width) return text;
    std::size_t keep = text.size();
    while (keep > 0 && widthOf(text.substr(0, keep) + L'\u2026') > width) --keep;
    return text.substr(0, keep) + L'\u2026';
}

}  // namespace

FittedText fitText(const MeasureText& widthOf, int lineSpacing, const std::wstring& text, SIZE box) {
    const int width = static_cast<int>(box.cx);
    // Most texts fit on one line: that is seen without laying them out.
    if (text.find(L'\n') == std::wstring::npos && widthOf(text) <= width) return {text, true};
    const auto joined = [&text](const std::vector<Line>& lines, std::size_t count) {
        std::wstring out;
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) out += L'\n';
            out += text.substr(lines[i].start, lines[i].end - lines[i].start);
        }
        return out;
    };
    // A box lower than one line still shows one: the designs have such labels.
    const auto lines = static_cast<std::size_t>(std::max(1, static_cast<int>(box.cy) / std::max(1, lineSpacing)));
    const std::vector<Line> wrapped = wrap(widthOf, text, width);
    bool fits = wrapped.size() <= lines;
    for (const Line& line : wrapped)
        fits = fits && widthOf(std::wstring_view(text).substr(line.start, line.end - line.start)) <= width;
    if (fits) return {joined(wrapped, wrapped.size()), true};

    // Whole lines up to the last, which holds what is left, cut short.
    const std::size_t lastLine = std::min(lines, wrapped.size()) - 1;
    const std::wstring kept = joined(wrapped, lastLine);
    const std::wstring last = elided(widthOf, simplified(text.substr(wrapped[lastLine].start)), width);
    return {kept.empty() ? last : kept + L"\n" + last, false};
}

}  // namespace varnok::win32
