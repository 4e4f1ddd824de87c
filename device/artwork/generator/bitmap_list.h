// Builds a program's list of bitmap descriptions with short calls, one per
// bitmap or per set of state bitmaps.
#pragma once

#include "bitmap_description.h"

#include <initializer_list>
#include <string>
#include <vector>

class BitmapList {
  public:
    // A full-size background with a title.
    BitmapList& Background(const std::string& path, int w, int h, const std::string& title);
    // One key per state, named <stem>_nor, _press, _sel or _dis .bmp.
    BitmapList& Buttons(const std::string& stem, std::initializer_list<State> states, int w, int h,
                        const std::string& label, const std::string& symbol = {},
                        bool keyed = false);
    // One key of a given state under its own file name.
    BitmapList& Button(const std::string& path, State state, int w, int h, const std::string& label,
                       const std::string& symbol = {}, bool keyed = false);
    BitmapList& Icon(const std::string& path, int w, int h, const std::string& label,
                     bool keyed = true);
    // `labels` holds one label per frame, separated by '|'.
    BitmapList& Strip(const std::string& path, int frames, int frameWidth, int h,
                      const std::string& labels, bool keyed = true, int badgeWidth = 0);
    BitmapList& Bar(const std::string& path, int w, int h, State state = State::Plain,
                    bool keyed = false);
    BitmapList& Panel(const std::string& path, int w, int h, const std::string& label);
    // A light card with a pictogram and a name; rows lines every rowPitch
    // pixels from rowStart when rowPitch is not 0.
    BitmapList& Card(const std::string& path, int w, int h, const std::string& label,
                     const std::string& symbol = {}, int rowStart = 0, int rowPitch = 0);
    BitmapList& Folder(const std::string& path, int w, int h);
    BitmapList& Ball(const std::string& path, int w, int h);
    // Light cards on the last background added.
    BitmapList& Cards(std::vector<Rect> cards);
    // Texts on the last background added.
    BitmapList& Captions(std::vector<Caption> captions);
    // A bitmap the program draws itself; `frames` equal frames side by side.
    BitmapList& Custom(const std::string& path, int w, int h, CustomPainter paint,
                       bool keyed = false, int frames = 1);

    std::vector<BitmapDescription> Take() { return std::move(m_descs); }

  private:
    std::vector<BitmapDescription> m_descs;
};

// The file-name suffix of a state: "_nor", "_press", "_sel", "_dis".
const char* StateSuffix(State state);
