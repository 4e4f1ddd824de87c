// Every program's bitmap descriptions. A program that gets its own artwork
// adds a function here and one line in AllBitmaps().
#pragma once

#include "bitmap_description.h"

#include <vector>

std::vector<BitmapDescription> HubdeckBitmaps();
std::vector<BitmapDescription> TelmoBitmaps();
std::vector<BitmapDescription> SwiftbarBitmaps();
std::vector<BitmapDescription> FrameworkDemoBitmaps();
std::vector<BitmapDescription> PopupBitmaps();
std::vector<BitmapDescription> MusicBitmaps();
std::vector<BitmapDescription> MovieBitmaps();
std::vector<BitmapDescription> PhotoBitmaps();
std::vector<BitmapDescription> DmbBitmaps();

std::vector<BitmapDescription> AllBitmaps();
