#include "ui/transition_steps.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// The corner wipes move sideways this much faster than downwards (800
// pixels for 381 rows), held to the area's width.
int CornerWidth(int advance, int w) {
    return std::min(w, advance * 800 / 381);
}

class CParts {
  public:
    void Add(int x, int y, int w, int h, int sx, int sy, bool fromOld = false) {
        if (w > 0 && h > 0)
            m_parts.push_back(TransitionPart{x, y, w, h, sx, sy, fromOld});
    }
    // A part shown where it lies in the new content.
    void Reveal(int x, int y, int w, int h) { Add(x, y, w, h, x, y); }
    std::vector<TransitionPart> Take() { return std::move(m_parts); }

  private:
    std::vector<TransitionPart> m_parts;
};

} // namespace

bool IsTransitionType(int type) {
    return type >= 0 && type < kTransitionTypeCount;
}

bool TransitionMovesOldContent(int type) {
    return type == kDoublePushRightLeft || type == kDoublePushLeftRight;
}

const wchar_t* TransitionDebugLine(int type) {
    static const wchar_t* const kLines[] = {
        L"\n\nSLIDE LEFT RIGHT:%d\n\n",
        L"\n\nSLIDE RIGHT LEFT:%d\n\n",
        L"\n\nBILLBOARD MOVING FROM LEFT:%d\n\n",
        L"\n\nBILLBOARD MOVING FROM RIGHT:%d\n\n",
        L"\n\nSLIDE CLOSE HORIZONTAL:%d\n\n",
        L"\n\nSLIDE OPEN HORIZONTAL:%d\n\n",
        L"\n\nSLIDE CLOSE VERTICAL:%d\n\n",
        L"\n\nSLIDE OPEN VERTICAL:%d\n\n",
        L"\n\nSLIDE CONNER UPPER RIGHT:%d\n\n",
        L"\n\nSLIDE CONNER BOTTOM RIGHT:%d\n\n",
        L"\n\nDOUBLE PUSH RIGHT LEFT:%d\n\n",
        L"\n\nDOUBLE PUSH LEFT RIGHT:%d\n\n",
        L"\n\nSLIDE OPEN CONNER:%d\n\n",
        L"\n\nSLIDE CLOSE CONNER:%d\n\n",
        L"\n\nRECTANGLE OUT:%d\n\n",
        L"\n\nRECTANGLE IN:%d\n\n",
    };
    if (type < 0 || type >= static_cast<int>(sizeof kLines / sizeof kLines[0]))
        return nullptr;
    return kLines[type];
}

int TransitionAdvance(int extent, unsigned step, unsigned steps) {
    if (extent <= 0 || steps == 0)
        return 0;
    const int64_t stride = (static_cast<int64_t>(extent) + steps - 1) / steps;
    return static_cast<int>(std::min<int64_t>(extent, stride * step));
}

std::vector<TransitionPart> TransitionStepParts(int type, int w, int h, unsigned step,
                                                unsigned steps) {
    CParts parts;
    if (!IsTransitionType(type) || w <= 0 || h <= 0 || step < 1 || step > steps)
        return parts.Take();
    auto advance = [&](int extent) { return TransitionAdvance(extent, step, steps); };
    // The halves: left and right, top and bottom.
    const int left = w / 2, right = w - left, top = h / 2, bottom = h - top;

    switch (type) {
    case kSlideLeftRight:
    case kSlideFromLeft: {
        const int d = advance(w);
        parts.Add(0, 0, d, h, w - d, 0);
        break;
    }
    case kSlideRightLeft:
    case kSlideFromRight: {
        const int d = advance(w);
        parts.Add(w - d, 0, d, h, 0, 0);
        break;
    }
    case kBillboardFromLeft:
    case kBillboardFromRight:
        for (int i = 0; i < 4; ++i) {
            const int stripLeft = i * w / 4, strip = (i + 1) * w / 4 - stripLeft;
            const int d = advance(strip);
            if (type == kBillboardFromLeft)
                parts.Reveal(stripLeft, 0, d, h);
            else
                parts.Reveal(stripLeft + strip - d, 0, d, h);
        }
        break;
    case kSlideCloseHorizontal: {
        const int dl = advance(left), dr = advance(right);
        parts.Add(0, 0, dl, h, left - dl, 0);
        parts.Add(w - dr, 0, dr, h, left, 0);
        break;
    }
    case kSlideOpenHorizontal: {
        const int dl = advance(left), dr = advance(right);
        parts.Add(left - dl, 0, dl, h, 0, 0);
        parts.Add(left, 0, dr, h, w - dr, 0);
        break;
    }
    case kSlideCloseVertical: {
        const int dt = advance(top), db = advance(bottom);
        parts.Add(0, 0, w, dt, 0, top - dt);
        parts.Add(0, h - db, w, db, 0, top);
        break;
    }
    case kSlideOpenVertical: {
        const int dt = advance(top), db = advance(bottom);
        parts.Add(0, top - dt, w, dt, 0, 0);
        parts.Add(0, top, w, db, 0, h - db);
        break;
    }
    case kCornerUpperRight: {
        const int d = advance(h);
        parts.Reveal(0, h - d, CornerWidth(d, w), d);
        break;
    }
    case kCornerBottomRight: {
        const int d = advance(h);
        parts.Reveal(0, 0, CornerWidth(d, w), d);
        break;
    }
    case kDoublePushRightLeft:
    case kDoublePushLeftRight: {
        const int d = advance(w);
        // Which half comes in from the right; the other comes from the left.
        const bool upperFromRight = type == kDoublePushRightLeft;
        for (int half = 0; half < 2; ++half) {
            const int y = half ? top : 0, rows = half ? bottom : top;
            if ((half == 0) == upperFromRight) {
                parts.Add(0, y, w - d, rows, d, y, true);
                parts.Add(w - d, y, d, rows, 0, y);
            } else {
                parts.Add(d, y, w - d, rows, 0, y, true);
                parts.Add(0, y, d, rows, w - d, y);
            }
        }
        break;
    }
    case kSlideOpenCorner: {
        const int dl = advance(left), dr = advance(right), dt = advance(top), db = advance(bottom);
        parts.Add(left - dl, top - dt, dl, dt, 0, 0);
        parts.Add(left, top - dt, dr, dt, w - dr, 0);
        parts.Add(left - dl, top, dl, db, 0, h - db);
        parts.Add(left, top, dr, db, w - dr, h - db);
        break;
    }
    case kSlideCloseCorner: {
        const int dl = advance(left), dr = advance(right), dt = advance(top), db = advance(bottom);
        parts.Add(0, 0, dl, dt, left - dl, top - dt);
        parts.Add(w - dr, 0, dr, dt, left, top - dt);
        parts.Add(0, h - db, dl, db, left - dl, top);
        parts.Add(w - dr, h - db, dr, db, left, top);
        break;
    }
    case kRectangleOut: {
        const int dw = advance(w), dh = advance(h);
        parts.Reveal((w - dw) / 2, (h - dh) / 2, dw, dh);
        break;
    }
    case kRectangleIn: {
        // The old content keeps a centred rectangle that shrinks to
        // nothing; the new content fills the bands around it.
        const int iw = w - advance(w), ih = h - advance(h);
        const int il = (w - iw) / 2, it = (h - ih) / 2;
        parts.Reveal(0, 0, w, it);
        parts.Reveal(0, it + ih, w, h - it - ih);
        parts.Reveal(0, it, il, ih);
        parts.Reveal(il + iw, it, w - il - iw, ih);
        break;
    }
    case kSlideFromBottom: {
        const int d = advance(h);
        parts.Add(0, h - d, w, d, 0, 0);
        break;
    }
    case kSlideFromTop: {
        const int d = advance(h);
        parts.Add(0, 0, w, d, 0, h - d);
        break;
    }
    }
    return parts.Take();
}
