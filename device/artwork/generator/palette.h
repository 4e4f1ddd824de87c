// The one palette every bitmap of the unit is drawn in: a dark slate
// screen, blue-grey keys, a teal press and an amber selection.
#pragma once

#include "canvas.h"

namespace palette {

constexpr Rgb kScreen{0x18, 0x21, 0x2B}; // what lies behind every opaque key
constexpr Rgb kScreenDeep{0x10, 0x16, 0x1D};
constexpr Rgb kBand{0x22, 0x30, 0x3E}; // title band of backgrounds
constexpr Rgb kPanel{0x20, 0x2B, 0x37};
constexpr Rgb kPanelEdge{0x3A, 0x4D, 0x61};

constexpr Rgb kKey{0x33, 0x46, 0x5A}; // key face, normal
constexpr Rgb kKeyLight{0x41, 0x58, 0x70};
constexpr Rgb kKeyEdge{0x58, 0x74, 0x90};
constexpr Rgb kPressed{0x17, 0x5E, 0x75}; // key face while pressed
constexpr Rgb kPressedEdge{0x6C, 0xC8, 0xE0};
constexpr Rgb kSelectedEdge{0xE3, 0xA9, 0x4B};
constexpr Rgb kSelected{0x4A, 0x45, 0x3A};
constexpr Rgb kDisabled{0x3A, 0x3E, 0x44};
constexpr Rgb kDisabledEdge{0x4C, 0x51, 0x58};

constexpr Rgb kText{0xE9, 0xEE, 0xF3};
constexpr Rgb kTextSoft{0xA9, 0xB8, 0xC7};
constexpr Rgb kTextDisabled{0x84, 0x8A, 0x91};
constexpr Rgb kAccent{0x6C, 0xC8, 0xE0};

// Light cards, on which the programs draw dark text.
constexpr Rgb kCard{0xE6, 0xEB, 0xF0};
constexpr Rgb kCardEdge{0xA9, 0xB8, 0xC7};
constexpr Rgb kCardLine{0xCC, 0xD5, 0xDE};
constexpr Rgb kCardMark{0x7B, 0x8A, 0x99}; // pictograms and names on a card
constexpr Rgb kFolder{0xE3, 0xA9, 0x4B};

} // namespace palette
