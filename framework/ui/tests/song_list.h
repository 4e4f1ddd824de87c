// The song list of the list view's demonstration program and benchmark:
// its images (list_demo_images.inc, ids in list_demo_image::), its layout at (40, 70) 560 x 360
// with six 60-pixel rows, numbered texts, a folder mark, the page arrows
// right of the rows and the track between them, and its entries.
#pragma once

#include "ui/image_table.h"
#include "ui/list.h"

#include "list_demo_image_ids.h"

// The program's image table, loaded from the device's images.
CUL2DImageTable& SongListImages();

constexpr UINT kSongFileTap = 1189;
constexpr UINT kSongFolderTap = 1190;
constexpr UINT kSongPageChange = 1191;
constexpr int kSongFolders = 3;

void LayOutSongList(CUL2DList& list);
// Three folders, then files numbered from 1 (one of them with an "&" in
// its name), `count` entries in all.
void FillSongs(CUL2DItemList& songs, int count);
