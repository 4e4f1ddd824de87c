// The simulated board's state, one copy for every process that loads the
// board library (the controller, the popup, the parking guide lines) and
// for the board tool. It lives in a named mapping of a file on the device
// root, so it also outlasts the processes, as a powered board would.
#pragma once

#include <cstddef>
#include <cstdint>

namespace board {

struct BoardState {
    uint32_t magic;
    uint32_t size;
    int32_t brightness;
    int32_t audioSource;
    int32_t fmtPower;
    int32_t telmoVolume;
    double fmtFrequencyMhz;
    int32_t telmoLeft;
    int32_t telmoTop;
    int32_t telmoRight;
    int32_t telmoBottom;
    int32_t rearCamStatus;
    uint8_t telmoOn;
    uint8_t lcdOn;
    uint8_t bootingDone;
    uint8_t resetRequested;
    uint8_t parkingLineShown;
    uint8_t calibrationRequested;
    uint8_t reserved58[2];
    uint32_t calls; // calls since power-on
    // The GPS receiver (driver "COM7:"): the ground speed it reports, and
    // whether it refuses to report one.
    double gpsSpeedMps;
    uint8_t gpsRefuses;
    // The board driver "MAI1:" was told that booting is done.
    uint8_t driverBootingDone;
    uint8_t reserved74[54]; // room for later sensors
};
static_assert(sizeof(BoardState) == 128, "the shared board state has a fixed size");
static_assert(offsetof(BoardState, fmtFrequencyMhz) == 24);
static_assert(offsetof(BoardState, telmoOn) == 52);
static_assert(offsetof(BoardState, calls) == 60);
static_assert(offsetof(BoardState, gpsSpeedMps) == 64);
static_assert(offsetof(BoardState, gpsRefuses) == 72);

constexpr uint32_t kBoardStateMagic = 0x31445242; // "BRD1"

// The state of a board just powered on.
BoardState PowerOnState();

// The reset line: a named event that the unit's power (BoardPower) waits
// on while it runs the unit, and that the board library's ResetSystem sets.
constexpr const wchar_t* kResetLineName = L"HeadUnitBoardResetLine";

// Where the board keeps its state and its call log on the device root.
constexpr const wchar_t* kStateFile = L"\\TEMP\\board.state";
constexpr const wchar_t* kLogFile = L"\\TEMP\\board.log";

} // namespace board
