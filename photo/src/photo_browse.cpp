#include "photo_browse.h"

namespace photo {

namespace {

int StepToPicture(const CUL2DItemList& list, int current, int step) {
    const int n = list.GetCount();
    if (n == 0)
        return -1;
    int index = ((current % n + step) % n + n) % n;
    for (int tried = 0; tried < n; ++tried) {
        const CUL2DListItem* item = list.GetItem(index);
        if (item != nullptr && item->nItemType == kListItemFile)
            return index;
        index = ((index + step) % n + n) % n;
    }
    return -1;
}

} // namespace

int NextPictureIndex(const CUL2DItemList& list, int current) {
    return StepToPicture(list, current, 1);
}

int PreviousPictureIndex(const CUL2DItemList& list, int current) {
    return StepToPicture(list, current, -1);
}

} // namespace photo
