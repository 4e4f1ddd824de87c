#include "programs/catalogue.h"

std::vector<BitmapSpec> AllBitmaps() {
    std::vector<BitmapSpec> all;
    for (auto* program :
         {HubdeckBitmaps, TelmoBitmaps, SwiftbarBitmaps, FrameworkDemoBitmaps, PopupBitmaps}) {
        std::vector<BitmapSpec> specs = program();
        all.insert(all.end(), specs.begin(), specs.end());
    }
    return all;
}
