#include "movie_screen.h"

namespace movie {

MovieScreen BuiltMovieScreen() {
    MovieScreen screen;
    for (size_t i = 0; i < kMovieButtonCount; ++i) {
        screen.buttons[i].shown = kMovieButtons[i].shown;
        screen.buttons[i].disabled = kMovieButtons[i].disabled;
    }
    for (size_t i = 0; i < kMovieTextCount; ++i)
        screen.texts[i].shown = kMovieTexts[i].shown;
    for (size_t i = 0; i < kMovieItemCount; ++i) {
        screen.items[i].shown = kMovieItems[i].shown;
        screen.items[i].frame = kMovieItems[i].frame;
    }
    return screen;
}

} // namespace movie
