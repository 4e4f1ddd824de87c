#include "music_screen.h"

namespace music {

MusicScreen BuiltMusicScreen() {
    MusicScreen screen;
    for (size_t i = 0; i < kMusicItemCount; ++i)
        screen.items[i].visible = kMusicItems[i].visible;
    return screen;
}

} // namespace music
