// The tinted snapshot: a picture of a DC recoloured by its luminance
// through a table of colours from one colour to another, mixed with the
// picture by a strength (tint_table.h for the arithmetic). The table is
// process-wide: one tint at a time, on the UI thread.
#pragma once

#include <afxwin.h>

class CUL2DWindow;

// The size of the snapshot: the screen.
constexpr int kSnapshotWidth = 800;
constexpr int kSnapshotHeight = 480;

// Fills the process-wide table from b (index 0) towards a (index 255).
void BuildTintTable(COLORREF a, COLORREF b);

// A new 32-bit DIB section holding `source` tinted through the table at
// `percent` (held to 0 .. 100); NULL on failure. `source` must not be
// selected into a DC. The caller deletes the result.
HBITMAP TintBitmap(HBITMAP source, double percent);

// Builds the table, takes an 800 x 480 picture of `dc`, tints it and copies
// to the target window the part that lies under it: its own rectangle
// (the one given to its Create), under its draw lock. False on failure.
bool TintedSnapshot(CDC* dc, COLORREF a, COLORREF b, double percent, CUL2DWindow* target);
