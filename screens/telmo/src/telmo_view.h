// The AV input screen: one UI-library window over the whole frame, filled
// with a plain colour (black, then the video key colour through which the
// board shows the outside picture), with one close button at the top
// right that shows on a tap and hides after a while without one.
#pragma once

#include <afxwin.h>

class CUL2DImageTable;
class CUL2DWindow;

// The screen object.
extern CUL2DWindow TelmoView;

constexpr UINT kTelmoViewId = 65010;
constexpr int kTelmoCloseButton = 0;
// Where the close button is drawn and touched.
constexpr int kTelmoCloseX = 730;
constexpr int kTelmoCloseY = 10;
constexpr int kTelmoCloseSize = 52;

// Builds the screen on the frame with the program's images, the close
// button visible: false when the window cannot be created.
bool BuildTelmoView(CWnd* frame, CUL2DImageTable* images);
// The whole screen in the video key colour.
void ShowTelmoVideo();
void ShowTelmoCloseButton();
void HideTelmoCloseButton();
