// The UI-library window the movie screen is drawn on, built once with its
// buttons, texts, image items, video area, time bar and movie list, and
// kept in step with the screen model of MovieView.
#pragma once

#include "movie_actions.h"

#include <afxwin.h>

class CUL2DImageTable;
class CUL2DItemList;
class CUL2DWindow;

namespace movie {

struct MovieScreen;

extern CUL2DWindow g_MovieViewWnd;

// The window's notifications.
constexpr UINT kFileTapMessage = 1189;
constexpr UINT kFolderTapMessage = 1190;
constexpr UINT kSeekMessage = 1194;
constexpr UINT kPanelTapMessage = 1196;

// Builds the window over the whole frame, its list showing `movies`;
// false when it cannot be created.
bool BuildMovieViewWindow(CWnd* frame, CUL2DImageTable* images, CUL2DItemList* movies);
// Copies the model into the window's elements without drawing, so that
// touches meet what the model says.
void ApplyMovieScreen(const MovieScreen& screen);
// Copies the model, then redraws what is named.
void RedrawMovieScreen(const MovieScreen& screen, MovieRedraw what, int index);

} // namespace movie
