// Every program's bitmap descriptions. A program that gets its own artwork
// adds a function here and one line in AllBitmaps().
#pragma once

#include "bitmap_spec.h"

#include <vector>

std::vector<BitmapSpec> HubdeckBitmaps();
std::vector<BitmapSpec> TelmoBitmaps();
std::vector<BitmapSpec> SwiftbarBitmaps();
std::vector<BitmapSpec> FrameworkDemoBitmaps();
std::vector<BitmapSpec> PopupBitmaps();

std::vector<BitmapSpec> AllBitmaps();
