#include "photo_screen.h"

namespace photo {

PhotoScreen BuiltPhotoScreen() {
    PhotoScreen screen;
    for (size_t i = 0; i < kPhotoButtonCount; ++i) {
        screen.buttons[i].visible = kPhotoButtons[i].visible;
        screen.buttons[i].disabled = kPhotoButtons[i].disabled;
    }
    for (size_t i = 0; i < kPhotoTextCount; ++i)
        screen.texts[i].visible = kPhotoTexts[i].visible;
    for (size_t i = 0; i < kPhotoItemCount; ++i)
        screen.items[i].visible = kPhotoItems[i].visible;
    return screen;
}

} // namespace photo
