// The tuner middleware thintdmb.dll that the DMB program links: a T-DMB
// video player, a DAB audio player and the DAB slide decoder. The program
// feeds both players the stream bytes the receiver hands out and learns of
// playback, slides and dynamic labels through the callbacks below.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

extern "C" {

// PlayerEventCallback(event, param, code): only event kPlayerEventNotify
// with a code other than 0 carries news.
typedef void (*TM_PlayerEventCallback)(int event, int param, int code);

// DmbDataCallback(kind, record, reserved): kind TM_DAB_DATA_SLIDE with a
// TM_DabSlideRecord, TM_DAB_DATA_LABEL with a TM_DabLabelRecord. The
// record and what it points to live only for the call.
typedef void (*TM_DabDataCallback)(int kind, const void* record, unsigned long reserved);

typedef struct _PRIORITY_SET {
    int priority[5]; // CE priorities of the middleware's own threads
} _PRIORITY_SET;

typedef struct _TMI_DABPLAYER_INITINFO {
    TM_DabDataCallback dataCallback;
    uint32_t reserved[7]; // zero
} _TMI_DABPLAYER_INITINFO;

typedef struct TM_DabSlideRecord {
    uint32_t length; // JPEG bytes
    uint32_t reserved;
    const char* data;
} TM_DabSlideRecord;

typedef struct TM_DabLabelRecord {
    const char* text; // zero-terminated, in the system's ANSI code page
} TM_DabLabelRecord;

int TM_Player_SndSetGain(int gain);
// Nonzero when the video player exists; it then reports through callback.
int TM_Player_Create(HWND owner, unsigned x, unsigned y, unsigned short width,
                     unsigned short height, TM_PlayerEventCallback callback, int screenWidth,
                     int screenHeight, int bitsPerPixel, _PRIORITY_SET* priorities);
// The video shows where the screen has this colour.
void TM_SetKeyColor(unsigned keyColor);
// Nonzero when the DAB player exists.
int TM_DAB_Create(_TMI_DABPLAYER_INITINFO* info);
void TM_Player_SndSetVolume(void* reserved, unsigned long volume);
void TM_DAB_SndSetVolume(void* reserved, unsigned long volume);
void TM_Player_SetBufferingSeconds(unsigned milliseconds);
void TM_Player_SetBufferingPercent(unsigned percent);
// Nonzero on success; the player then decodes what TM_Player_PutStream feeds.
int TM_Player_Open(char* path, int pathLength, char* options, int optionsLength,
                   unsigned char audioOnly, unsigned char live);
int TM_DAB_Open(char* path, int pathLength);
void TM_DAB_Play(void);
// Called on the receiver's read thread.
void TM_Player_PutStream(unsigned char* bytes, unsigned long length);
void TM_DAB_PutStream(unsigned char* bytes, unsigned long length);
void TM_Player_Stop(void);
void TM_DAB_Stop(void);
void TM_Player_Close(void);
void TM_Player_Delete(void);
void TM_DAB_Close(void);
// The video rectangle, in screen pixels.
void TM_SetDispWindowRect(int x, int y, int width, int height);
// Decodes a slide into 24-bit rows of width x height, bottom row first,
// each row padded to a multiple of 4 bytes, into `out`, which holds
// kTmSlideImageBytes. Nonzero on success; a slide whose rows would not fit
// is refused (0, width and height 0).
int TM_DAB_Jpeg_Decode(char* jpeg, int length, char* out, unsigned* width, unsigned* height);

} // extern "C"

namespace tuner_middleware {

// PlayerEventCallback's event and codes.
constexpr int kPlayerEventNotify = 2;
constexpr int kRebufferingStart = 1050;
constexpr int kVideoPlaying = 1280;
constexpr int kDabPlaying = 1281;

// DmbDataCallback's kinds.
constexpr int TM_DAB_DATA_SLIDE = 1;
constexpr int TM_DAB_DATA_LABEL = 2;

constexpr size_t kTmSlideImageBytes = 307200;

// Bytes of one decoded row of a 24-bit slide.
constexpr size_t SlideRowBytes(uint32_t width) {
    return (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
}

// True when a width x height slide fits the slide image.
constexpr bool SlideFits(uint32_t width, uint32_t height) {
    return width != 0 && height != 0 && width <= kTmSlideImageBytes / 3 &&
           height <= kTmSlideImageBytes / SlideRowBytes(width);
}

static_assert(sizeof(TM_DabSlideRecord) == 12 && offsetof(TM_DabSlideRecord, data) == 8,
              "a slide record holds its length at 0 and its bytes' address at 8");
static_assert(sizeof(void*) == 4, "the middleware's records are 32-bit");

} // namespace tuner_middleware
