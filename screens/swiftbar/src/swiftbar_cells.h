// The quick bar's four cells side by side (home, DMB, music, video): where
// each is drawn, which images it shows, where a finger press and a finger
// release count for it, and the screen the controller is asked for. The
// press areas reach one pixel column into the next cell, so a press on a
// cell's left edge shows two cells pressed; the release areas do not
// overlap, so a release asks for one screen at most.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

constexpr int kSwiftbarWidth = 240;
constexpr int kSwiftbarHeight = 51;
constexpr int kSwiftbarCellWidth = 60;

struct SwiftbarCell {
    const char* name; // for test messages
    int x;            // where the cell is drawn, at y 0
    int normalImage;
    int pressedImage;
    int pressFrom, pressTo;     // x range of a press, to exclusive
    int releaseFrom, releaseTo; // x range of a release, to exclusive
    uint32_t request;           // posted to the controller on release
    const wchar_t* log;         // printed on release
};

constexpr size_t kSwiftbarCellCount = 4;
extern const SwiftbarCell kSwiftbarCells[kSwiftbarCellCount];

// Both areas span y 0 to 51 (exclusive).
bool PressAreaHolds(const SwiftbarCell& cell, int x, int y);
bool ReleaseAreaHolds(const SwiftbarCell& cell, int x, int y);

// The bar serves only the navigation screen: it shows when the navigation
// window exists and is in the foreground as the bar starts.
bool SwiftbarStartsShown(HWND navigation, HWND foreground);

// The bar's timers on its frame.
constexpr UINT_PTR kSwiftbarCloseTimer = 1; // the bar's whole life
constexpr UINT kSwiftbarCloseMs = 5000;
constexpr UINT_PTR kSwiftbarForegroundTimer = 2; // checks that it is still in front
constexpr UINT kSwiftbarForegroundMs = 500;

// Whether a timer's tick closes the bar.
bool SwiftbarTimerCloses(UINT_PTR timer, bool barInForeground);
