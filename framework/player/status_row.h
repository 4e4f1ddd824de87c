// The status row that the music, movie, photo and DMB screens share: the
// box of the system volume's number.
#pragma once

// Right of the mute icon's badge, which ends at x 527, and left of the
// clock's box, which starts at x 555; centred on x 540. Wide enough for
// "10" in the unit's font at height 26 (24 pixels): a narrower box cuts
// its last digit.
constexpr int kStatusVolumeX = 528;
constexpr int kStatusVolumeY = 11;
constexpr int kStatusVolumeWidth = 24;
constexpr int kStatusVolumeHeight = 21;
