// What one bitmap of the unit looks like: the generator's description of
// a file named by an image table.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

class TextPainter;
struct BitmapDescription;

// A program's own drawing of a bitmap of Look::Custom, on a canvas filled
// with the screen colour (or the key colour when keyed).
using CustomPainter = void (*)(Canvas& canvas, TextPainter& text, const BitmapDescription& desc);

enum class Look {
    Background, // a full screen or a large area: calm field with a title band
    Button,     // a rounded key with an optional pictogram and a label
    Icon,       // a small round mark with a short label
    Strip,      // frames of equal width side by side, one label per frame
    Bar,        // a thin horizontal bar (time bars, dividers)
    Panel,      // a framed area behind lists and grids
    Card,       // a light framed area that dark text is drawn on
    Folder,     // a small folder mark
    Ball,       // a round knob (a slider's thumb)
    Custom,     // drawn by the program's own painter
};

enum class State { Plain, Normal, Pressed, Selected, Disabled };

// A line of text a background carries, centred in its box: light on the
// screen's field, dark on a card.
struct Caption {
    Rect box;
    std::string text; // UTF-8
};

struct BitmapDescription {
    std::string path; // below the images folder, '\' separated, as the tables name it
    int width = 0, height = 0;
    Look look = Look::Panel;
    State state = State::Plain;
    // The program draws this bitmap transparently: everything but the
    // drawing itself is exactly 0xFF00FF.
    bool keyed = false;
    std::string label;  // UTF-8; for a strip, the frames' labels separated by '|'
    std::string symbol; // UTF-8 pictogram above the label, may be empty
    int frames = 1;     // strips only
    // Strips: the width of each frame's badge from its left edge (0: the
    // whole frame); the rest of a keyed frame is the key colour.
    int badgeWidth = 0;
    // Backgrounds: light cards drawn on the field, each behind dark text.
    std::vector<Rect> cards;
    // Backgrounds: texts the program never draws itself, over the cards.
    std::vector<Caption> captions;
    // Cards: a thin line across every rowPitch pixels from rowStart on.
    int rowStart = 0, rowPitch = 0;
    CustomPainter paint = nullptr; // Look::Custom only
};
