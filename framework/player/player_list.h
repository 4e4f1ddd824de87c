// The players' list view set up from its rows (player/player_list_layout.h).
#pragma once

#include "player/player_list_layout.h"

#include "ui/list.h"

namespace player {

// The list placed, shown and showing `items`, posting `fileTap` and
// `folderTap` with the row tapped.
void BuildPlayerList(CUL2DList& list, CUL2DItemList* items, const PlayerListRows& rows,
                     UINT fileTap, UINT folderTap);

} // namespace player
