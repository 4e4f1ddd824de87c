// What tells a window that keeps its composed screen between paints that
// something it draws has changed. Every element setter that can alter a
// pixel marks the change on one counter of the process; a window composes
// anew when the counter moved since its last composition. A change in
// another window's elements makes a window compose once more than needed,
// never once less. Elements may change on any thread.
#pragma once

#include <cstdint>

// Called once the changed values are stored: a composition on another
// thread that read the counter before the mark composes again at the next
// paint, one that read it after the mark sees the new values.
void MarkDrawingChanged();
uint32_t DrawingGeneration();

// Within the scope this thread's marks are not counted: for a draw that
// sets up scratch elements and draws them at once (the list's text cells,
// the seek bar's times) and for a window's own composition, neither of
// which changes what a window shows. Scopes nest.
class CUL2DUncountedChanges {
  public:
    CUL2DUncountedChanges();
    ~CUL2DUncountedChanges();
    CUL2DUncountedChanges(const CUL2DUncountedChanges&) = delete;
    CUL2DUncountedChanges& operator=(const CUL2DUncountedChanges&) = delete;
};

// field = value, marked as a change only when it is one.
template <typename Field, typename Value> void AssignDrawn(Field& field, const Value& value) {
    const Field changed = static_cast<Field>(value);
    if (field == changed)
        return;
    field = changed;
    MarkDrawingChanged();
}

// A member whose assignment marks a change: an object that holds one marks
// its copy and move assignments without writing them out.
struct CUL2DAssignmentMarks {
    CUL2DAssignmentMarks() = default;
    CUL2DAssignmentMarks(const CUL2DAssignmentMarks&) = default;
    CUL2DAssignmentMarks& operator=(const CUL2DAssignmentMarks&) {
        MarkDrawingChanged();
        return *this;
    }
};
