// The geometry of the step transitions, apart from any DC: which parts of
// the new content (or, for the pushes, of the old content) each step
// copies into the area. Coordinates are the area's own, (0, 0) its top-left
// corner; the new content is taken at the same place of its picture.
//
// Per step the moving edge advances by its extent divided by the step
// count, rounded up, and the last step reaches the full extent, so after
// the last step the area shows the new content whole.
#pragma once

#include <vector>

// Copy the w x h part at (sx, sy) of the new content (of the old content
// as it was before the first step, when fromOld) to (x, y).
struct TransitionPart {
    int x, y, w, h;
    int sx, sy;
    bool fromOld;
    bool operator==(const TransitionPart& other) const {
        return x == other.x && y == other.y && w == other.w && h == other.h && sx == other.sx &&
               sy == other.sy && fromOld == other.fromOld;
    }
};

enum TransitionType {
    kSlideLeftRight = 0,     // slides in from the left edge
    kSlideRightLeft = 1,     // slides in from the right edge
    kBillboardFromLeft = 2,  // four strips grow from their left edges
    kBillboardFromRight = 3, // four strips grow from their right edges
    kSlideCloseHorizontal = 4,
    kSlideOpenHorizontal = 5,
    kSlideCloseVertical = 6,
    kSlideOpenVertical = 7,
    kCornerUpperRight = 8,  // grows from the lower left towards the upper right
    kCornerBottomRight = 9, // grows from the upper left towards the lower right
    kDoublePushRightLeft = 10,
    kDoublePushLeftRight = 11,
    kSlideOpenCorner = 12,
    kSlideCloseCorner = 13,
    kRectangleOut = 14,
    kRectangleIn = 15,
    kSlideFromBottom = 16,
    kSlideFromTop = 17,
    kSlideFromRight = 18,
    kSlideFromLeft = 19,
    kTransitionTypeCount = 20,
};

constexpr unsigned kDefaultTransitionSteps = 10;
constexpr int kDefaultTransitionDelayMs = 30;

bool IsTransitionType(int type);
// The pushes move the old content out: they copy from it.
bool TransitionMovesOldContent(int type);
// The debug line printed with the elapsed milliseconds at the end of types
// 0 to 15; nullptr for the others.
const wchar_t* TransitionDebugLine(int type);

// How far an edge of `extent` pixels has moved after step `step` of
// `steps` (1 .. steps): step * ceil(extent / steps), at most the extent.
int TransitionAdvance(int extent, unsigned step, unsigned steps);

// The copies of step `step` (1 .. steps) of a w x h area; none for an
// unknown type, an empty area or a step out of range.
std::vector<TransitionPart> TransitionStepParts(int type, int w, int h, unsigned step,
                                                unsigned steps);
