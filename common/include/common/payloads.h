// The fixed WM_COPYDATA payloads between the GUI programs and the
// controller (the settings record is in settings_record.h; a path is
// UTF-16 without terminator, cbData = 2 x characters, see payload_reader.h).
#pragma once

#include <cstddef>
#include <cstdint>

namespace ipc {

static_assert(sizeof(wchar_t) == 2, "payload texts are UTF-16");

// Volume level, seconds or preset number.
struct Int32Payload {
    int32_t value;
};
static_assert(sizeof(Int32Payload) == 4);

// 0 or 1.
struct FlagPayload {
    uint8_t value;
};
static_assert(sizeof(FlagPayload) == 1);

// Screen pixels.
struct RectPayload {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
static_assert(sizeof(RectPayload) == 16);
static_assert(offsetof(RectPayload, left) == 0);
static_assert(offsetof(RectPayload, top) == 4);
static_assert(offsetof(RectPayload, right) == 8);
static_assert(offsetof(RectPayload, bottom) == 12);

// Playing position and duration in seconds.
struct PositionPayload {
    int32_t position;
    int32_t duration;
};
static_assert(sizeof(PositionPayload) == 8);
static_assert(offsetof(PositionPayload, position) == 0);
static_assert(offsetof(PositionPayload, duration) == 4);

// The first 520 UTF-16 units of the engine's metadata text, zero-filled
// behind a shorter text; a text of 520 units or more has no terminator.
struct TrackInfoPayload {
    static constexpr size_t kUnits = 520;
    wchar_t text[kUnits];
};
static_assert(sizeof(TrackInfoPayload) == 1040);

// Zero-terminated subtitle text, at most 511 units, zero-filled.
struct SubtitlePayload {
    static constexpr size_t kUnits = 512;
    static constexpr size_t kMaxChars = kUnits - 1;
    wchar_t text[kUnits];
};
static_assert(sizeof(SubtitlePayload) == 1024);

#pragma pack(push, 1)
// A decoded picture: bytes 4 to 7 hold the 32-bit token of the memory
// device context that holds it, valid only while the WM_COPYDATA carrying
// it is handled. The other bytes mean nothing to the receiver.
template <size_t Size> struct PictureAnswerBlock {
    uint8_t unused0[4];
    uint32_t surface;
    uint8_t unused8[Size - 8];
};
#pragma pack(pop)

using ThumbnailAnswer = PictureAnswerBlock<250>; // 129x109 thumbnail
using PictureAnswer = PictureAnswerBlock<2500>;  // 800x480 picture
static_assert(sizeof(ThumbnailAnswer) == 250);
static_assert(sizeof(PictureAnswer) == 2500);
static_assert(offsetof(ThumbnailAnswer, surface) == 4);
static_assert(offsetof(PictureAnswer, surface) == 4);

} // namespace ipc
