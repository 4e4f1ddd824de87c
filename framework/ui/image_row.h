// One row of a program's static image table: an image id and the file it
// is loaded from. The table is an array of rows ending in a terminating row
// whose id is the table's id limit (one above its largest id), with an
// empty name and no bitmap.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

constexpr size_t kImageNameLength = 100; // at most 99 characters and the terminating zero
constexpr int kNoImage = -1;             // the library's id for "no image"; never found

struct CUL2DImageRow {
    int32_t id;
    wchar_t name[kImageNameLength]; // relative to the images folder
    HBITMAP bitmap;                 // NULL until loaded and after unloading
};

static_assert(sizeof(wchar_t) == 2, "image names are UTF-16");
static_assert(sizeof(CUL2DImageRow) == 208, "image rows are 208 bytes");
static_assert(offsetof(CUL2DImageRow, name) == 4, "the name follows the id");
static_assert(offsetof(CUL2DImageRow, bitmap) == 204, "the bitmap handle ends the row");
