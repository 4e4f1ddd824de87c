#include "ui/text_layout.h"

namespace {

const wchar_t kEllipsis[] = L"...";

// The number of leading characters of `text` (from `first`) that fit in
// `width`, at least one while any are left.
int FittingCount(const CString& text, int first, int width, const TextMeasure& measure) {
    const int left = text.GetLength() - first;
    const wchar_t* start = static_cast<LPCWSTR>(text) + first;
    int count = 1;
    while (count < left && measure(start, count + 1) <= width)
        ++count;
    return left > 0 ? count : 0;
}

void BreakOneLine(const CString& line, int width, const TextMeasure& measure,
                  std::vector<CString>& out) {
    int first = 0;
    const int length = line.GetLength();
    while (first < length) {
        const wchar_t* start = static_cast<LPCWSTR>(line) + first;
        if (measure(start, length - first) <= width) {
            out.push_back(line.Mid(first));
            return;
        }
        int count = FittingCount(line, first, width, measure);
        // Prefer a break at a space: the line ends before it.
        int space = count;
        while (space > 0 && line[first + space] != L' ')
            --space;
        if (space > 0)
            count = space;
        int end = first + count;
        while (end > first && line[end - 1] == L' ')
            --end;
        out.push_back(line.Mid(first, end - first));
        first += count;
        while (first < length && line[first] == L' ')
            ++first;
    }
}

} // namespace

TextMeasure MeasureIn(CDC* dc) {
    return [dc](const wchar_t* text, int count) {
        SIZE size{};
        if (!GetTextExtentPoint32W(dc->GetSafeHdc(), text, count, &size))
            return 0;
        return static_cast<int>(size.cx);
    };
}

CString FitWithEllipsis(const CString& text, int width, const TextMeasure& measure) {
    if (measure(text, text.GetLength()) <= width)
        return text;
    for (int keep = text.GetLength() - 1; keep > 0; --keep) {
        const CString candidate = text.Left(keep) + kEllipsis;
        if (measure(candidate, candidate.GetLength()) < width)
            return candidate;
    }
    return CString(kEllipsis);
}

std::vector<CString> SplitLines(const CString& text) {
    std::vector<CString> lines;
    int first = 0;
    for (;;) {
        const int end = text.Find(L'\n', first);
        if (end < 0) {
            lines.push_back(text.Mid(first));
            return lines;
        }
        lines.push_back(text.Mid(first, end - first));
        first = end + 1;
    }
}

std::vector<CString> BreakLines(const CString& text, int width, const TextMeasure& measure) {
    std::vector<CString> lines;
    for (const CString& line : SplitLines(text)) {
        if (line.IsEmpty())
            lines.push_back(line);
        else
            BreakOneLine(line, width, measure, lines);
    }
    return lines;
}
