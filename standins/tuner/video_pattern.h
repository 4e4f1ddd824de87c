// The stand-in video player's picture: a test pattern (colour bars, a bar
// that moves with the frames and the frame count) drawn into the owner
// window's video rectangle wherever the screen shows the key colour, as
// the real player's video shows through it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace tuner_standin {

// One frame of the pattern, width x height, 32-bit top-down BGRA.
void PaintPatternFrame(uint32_t frame, int width, int height, uint32_t* pixels);

// Shows the pattern frame after frame in one window's rectangle. The
// pixels it drew stand for the key colour at the next frame, unless the
// window has painted them over meanwhile.
class PatternPainter {
  public:
    // Replaces the key-coloured pixels of the owner's screen rectangle (in
    // screen coordinates) with frame `frame` of the pattern. False when the
    // window or its pixels cannot be had.
    bool Show(HWND owner, const RECT& screenRect, COLORREF keyColor, uint32_t frame);
    // Forgets what was drawn (the video stopped).
    void Forget();

  private:
    HWND m_owner = nullptr;
    RECT m_rect = {};
    std::vector<uint32_t> m_drawn; // the pattern pixel drawn, 0 where none was
};

} // namespace tuner_standin
