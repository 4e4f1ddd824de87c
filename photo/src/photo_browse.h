// Stepping through the pictures of the shown list in full screen and in
// the slide show: forward or back from the current entry, wrapping at the
// ends and passing over folder entries.
#pragma once

#include "ui/item_list.h"

namespace photo {

// The first file entry after `current` ((current + 1) mod n onwards,
// wrapping, at most n steps), or -1 when the list is empty or holds only
// folders. Any `current` is taken modulo n.
int NextPictureIndex(const CUL2DItemList& list, int current);
// The same backwards ((current + n - 1) mod n onwards).
int PreviousPictureIndex(const CUL2DItemList& list, int current);

} // namespace photo
