#include "programs/catalogue.h"

std::vector<BitmapDescription> AllBitmaps() {
    std::vector<BitmapDescription> all;
    for (auto* program :
         {HubdeckBitmaps, TelmoBitmaps, SwiftbarBitmaps, FrameworkDemoBitmaps, PopupBitmaps,
          MusicBitmaps, MovieBitmaps, PhotoBitmaps, DmbBitmaps}) {
        std::vector<BitmapDescription> descs = program();
        all.insert(all.end(), descs.begin(), descs.end());
    }
    return all;
}
