// The text layout of text elements, apart from any DC: end ellipsis, line
// splitting and line breaking by width. Widths come from a measure, so the
// rules are the same whatever font measures them.
#pragma once

#include <afxwin.h>

#include <functional>
#include <vector>

// The width in pixels of the first `count` characters of `text`.
using TextMeasure = std::function<int(const wchar_t* text, int count)>;

// Measures with the font selected into `dc` (GetTextExtentPoint32).
TextMeasure MeasureIn(CDC* dc);

// The text itself when it is no wider than `width`; otherwise its longest
// prefix (cut one character at a time from the end) that, with "..."
// appended, is narrower than `width`; "..." alone when no prefix is.
CString FitWithEllipsis(const CString& text, int width, const TextMeasure& measure);

// The lines of a text split at "\n"; n line breaks give n + 1 lines.
std::vector<CString> SplitLines(const CString& text);

// The lines of a text laid out in `width`: each "\n" ends a line, and a
// line that does not fit is cut after its last space that still fits
// (the spaces there are dropped), or, when a word alone is too wide, after
// the last character that fits (at least one character per line).
std::vector<CString> BreakLines(const CString& text, int width, const TextMeasure& measure);
