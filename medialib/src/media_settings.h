// The rules of the volume, equalizer and subtitle settings, without engine.
#pragma once

#include <cstddef>

namespace avplay {

constexpr int kVolumeLevels = 10;

// The engine value for a volume level of 0 to 10 over the engine's range:
// minimum + level * (maximum - minimum) / 10, kept within the range, and
// the scaled values 10, 20, ... 100 sent one step lower (10 becomes 5, 20
// becomes 10, 30 becomes 20 and so on up to 100, which becomes 90), never
// below the minimum.
int ScaleVolume(int level, int minimum, int maximum);

constexpr int kEqualizerPresetCount = 24;
// The preset name for an index of 0 to 23, else null.
const wchar_t* EqualizerPresetName(int preset);

// The subtitle file to try for a media path: the path without its last '.'
// and what follows (the whole path without '.'), with `extension`
// appended. False when the result would not fit in `capacity` units with
// its zero.
bool SubtitleCandidate(const wchar_t* mediaPath, const wchar_t* extension, wchar_t* out,
                       size_t capacity);

} // namespace avplay
