// The UI-library window the music screen is drawn on, built once with its
// buttons, texts, image items, time bar and song list, kept in step with
// the screen model of MusicView, and the album art drawn over the
// default picture.
#pragma once

#include "music_actions.h"

#include <afxwin.h>

class CUL2DImageTable;
class CUL2DItemList;
class CUL2DWindow;

namespace music {

struct MusicScreen;
class PictureDrawer;

extern CUL2DWindow g_MusicViewWnd;

// The window's notifications: list rows and the time bar.
constexpr UINT kFileTapMessage = 3032;
constexpr UINT kFolderTapMessage = 3033;
constexpr UINT kSeekMessage = 3039;

// Builds the window over the whole frame, its list showing `songs` and
// its album-art area drawn by `albumArt`; false when it cannot be created.
bool BuildMusicViewWindow(CWnd* frame, CUL2DImageTable* images, CUL2DItemList* songs,
                          PictureDrawer* albumArt);
// Copies the model into the window's elements without drawing, so that
// touches meet what the model says.
void ApplyMusicScreen(const MusicScreen& screen);
// Copies the model, then redraws what is named.
void RedrawMusicScreen(const MusicScreen& screen, MusicRedraw what, int index);

} // namespace music
