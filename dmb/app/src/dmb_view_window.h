// `g_DMBViewWnd`: the UI-library window the DMB screen is drawn on, built
// once with its 21 buttons, 11 texts, 7 image items, the video panel and
// the channel list, kept in step with DmbView's screen model; the two
// channel lists' items; the full-size slide copy; and the status painter,
// the window's draw callback.
#pragma once

#include <afxwin.h>

class CUL2DImageTable;
class CUL2DWindow;

namespace dmb {

class CTDMBCtrl;
struct DmbScreen;

extern CUL2DWindow g_DMBViewWnd;

// Builds the window over the frame; the painter reads `screen`, the
// slides come from `tuner`. False when the window cannot be created.
bool BuildDmbViewWindow(CWnd* frame, CUL2DImageTable* images, const DmbScreen* screen,
                        CTDMBCtrl* tuner);
// Copies the model into the window's elements without drawing, so that
// touches meet what the model says.
void ApplyDmbScreen(const DmbScreen& screen);
// Copies the model, then invalidates the window and updates it.
void RepaintDmbScreen(const DmbScreen& screen, bool erase);
void RedrawDmbText(const DmbScreen& screen, int index);
void RedrawDmbButton(const DmbScreen& screen, int index);
void RedrawDmbImageItem(const DmbScreen& screen, int index);
// The channel lists' items made anew from the model's labels, the list of
// the model's kind attached from its first page.
void RebuildDmbList(const DmbScreen& screen);
void RedrawDmbList(const DmbScreen& screen);
void ScrollDmbListToMark(const DmbScreen& screen);
// The panel's surface and the slide copy filled black.
void ClearSlideSurfaces();
// The tuner's last slide stretched into both; false without one that fits.
bool DrawSlide();
// The window's left 400 x 480 pixels in the split fill, at once.
void FillNavigationHalf();

} // namespace dmb
