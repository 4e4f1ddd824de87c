// The viewer's folder map: one entry for every folder of the storages, at
// any depth, that directly holds a picture (bmp, jpg, jpeg, gif, png), the
// storage root itself included; and the picture entries of one folder.
// Touches only the file system, so it runs on the scan's thread as well as
// on the UI thread.
#pragma once

#include "ui/item_list.h"

#include <afxwin.h>

#include <atomic>

namespace photo {

// A folder-map entry: the folder parent\name of storage `storage`, named
// by `name`, with the folder icon.
CUL2DListItem FolderMapEntry(const CString& parent, const CString& name, int storage);
// A picture entry: folder\name of storage `storage`, named by `name`, its
// cell empty until a thumbnail is stored in it.
CUL2DListItem PictureEntry(const CString& folder, const CString& name, int storage);

// Whether a file (not hidden) with a picture extension lies directly in
// the folder; folders below it do not count.
bool FolderHoldsPicture(const CString& folder);

// Adds the entries of storage root `root` (storage number `storage`) to
// `map`, in the order found: the root when it holds a picture, then depth
// first every folder below it that holds one. Hidden and system folders
// are not entered; the skipped folders ("RECYCLER", the navigation
// software's) are entered but not listed. A set `cancel` ends the walk
// early.
void AddFolderMap(CUL2DItemList& map, const CString& root, int storage,
                  const std::atomic<bool>* cancel = nullptr);

// The folder map of the storages asked for (the SD card's entries, then the
// USB disk's), sorted by name; its spare value is 1 when a storage was
// scanned.
CUL2DItemList BuildFolderMap(bool sd, bool usb, const std::atomic<bool>* cancel = nullptr);

// The pictures directly in `folder` (not hidden), each an entry of storage
// `storage`, sorted by name.
CUL2DItemList ListPictures(const CString& folder, int storage);

} // namespace photo
