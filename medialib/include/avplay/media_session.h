// The state of one engine session of the media control object.
#pragma once

#include <windows.h>

#include <cstdint>

struct ICiplManager;
struct IVideoWindow;

// The engine's playback state, from the text of its state events.
enum CIPL_STATE : int32_t {
    CIPL_STATE_NONE = -1,
    CIPL_STATE_OPENED = 0,
    CIPL_STATE_STOPPED = 1,
    CIPL_STATE_PAUSED = 2,
    CIPL_STATE_RUNNING = 3,
    CIPL_STATE_RECORDING = 4,
    CIPL_STATE_TIMESHIFTING = 5,
    CIPL_STATE_TIMESHIFTING_PAUSED = 6,
};

// The stream time of a broadcast source; day of week and milliseconds are
// never set.
struct MediaStreamTime {
    uint16_t year;
    uint16_t month;
    uint16_t dayOfWeek;
    uint16_t day;
    uint16_t hour;
    uint16_t minute;
    uint16_t second;
    uint16_t milliseconds;
};
static_assert(sizeof(MediaStreamTime) == 16, "stream time record is 16 bytes");

// The battery record as the engine reports it.
struct MediaBattery {
    uint8_t bytes[12];
};
static_assert(sizeof(MediaBattery) == 12, "battery record is 12 bytes");

constexpr int kMediaPathUnits = 260;

struct MediaSession {
    IVideoWindow* pVideoWindow;
    int32_t nDevice;
    int32_t nSelectedService;
    int32_t nCurrentService;
    int32_t nServiceCount;
    int32_t nIndex;
    int32_t nPosition;
    int32_t nPositionAux;
    int32_t nDuration;
    uint32_t dwUOP;
    // dwUOP with bits 0x2001 cleared while nServiceCount is 0.
    uint32_t dwUOPMasked;
    CIPL_STATE state;
    MediaStreamTime streamTime;
    int32_t nVolume;
    MediaBattery battery;
    int32_t nSignal;
    BOOL bSourceOpen;
    int32_t nRecordState;
    wchar_t szRecordFile[kMediaPathUnits];
    wchar_t szName[kMediaPathUnits];
    ICiplManager* pManager;
    BOOL bOpen;
};
