// A media player's listing of a folder: the storage roots for the empty
// folder, else the subfolders that hold media of the player's type
// somewhere below them and the files of that type, folders first and each
// group by name. Touches only the file system, so it runs on the loader's
// thread as well as on the UI thread.
#pragma once

#include "storage/media_types.h"
#include "ui/item_list.h"

#include <afxwin.h>

#include <atomic>

namespace player {

// What the rows of the listing draw: the mark of the title being played
// (icon 0 of a file row) and the folder icon (icon 1 of a folder row).
struct ListRowImages {
    int playedMark = 0;
    int folderIcon = 0;
};

// The listing of `folder` ("" for the storage roots) for media of `type`,
// sorted, its number base the number of folders so that the files are
// numbered from 1. A set `cancel` ends the listing early (what it holds
// then is incomplete).
CUL2DItemList ListMediaFolder(const CString& folder, MediaType type, const ListRowImages& images,
                              const std::atomic<bool>* cancel = nullptr);

} // namespace player
