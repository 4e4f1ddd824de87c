// The music program's listing of a folder: the storage roots for the
// empty folder, else the subfolders that hold audio somewhere below them
// and the audio files, folders first and each group by name. Touches only
// the file system, so it runs on the loader's thread as well as on the UI
// thread.
#pragma once

#include "ui/item_list.h"

#include <afxwin.h>

#include <atomic>

namespace music {

// What the rows of the listing draw: the mark of the song being played
// (icon 0 of a file row) and the folder icon (icon 1 of a folder row).
struct MusicRowImages {
    int playedMark = 0;
    int folderIcon = 0;
};

// The listing of `folder` ("" for the storage roots), sorted, its number
// base the number of folders so that the songs are numbered from 1. A
// set `cancel` ends the listing early (what it holds then is incomplete).
CUL2DItemList ListMusicFolder(const CString& folder, const MusicRowImages& images,
                              const std::atomic<bool>* cancel = nullptr);

} // namespace music
