// The UI-library window the photo screen is drawn on, built once with its
// buttons, texts, image items and list, kept in step with the screen
// model of PhotoView; the full-screen picture and the loading picture that
// its draw callback puts over the screen; and the thumbnail surfaces.
#pragma once

#include "photo_actions.h"

#include <afxwin.h>

#include <cstdint>

class CUL2DImageTable;
class CUL2DItemList;
class CUL2DWindow;
struct CUL2DListItemPicture;

namespace photo {

struct PhotoScreen;

extern CUL2DWindow g_PhotoViewWnd;

// Builds the window over the whole frame, its list showing `shown`, and
// the full-screen picture's surface; false when either cannot be made.
bool BuildPhotoViewWindow(CWnd* frame, CUL2DImageTable* images, CUL2DItemList* shown);
// Copies the model into the window's elements without drawing, so that
// touches meet what the model says.
void ApplyPhotoScreen(const PhotoScreen& screen);
// Copies the model, then redraws what is named.
void RedrawPhotoScreen(const PhotoScreen& screen, PhotoRedraw what, int index);

// A thumbnail surface of the viewer's own in the cell, copied from the
// answer's shared surface; false when the answer does not open or no
// surface can be made.
bool StoreThumbnail(CUL2DListItemPicture& cell, uint32_t token);
void ReleaseThumbnail(CUL2DListItemPicture& cell);
// The full-screen picture from the answer's shared surface, black where
// it does not open.
void CopyPicture(uint32_t token);

} // namespace photo
