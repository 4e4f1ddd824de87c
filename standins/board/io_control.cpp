// The stand-in board library: every call changes the shared board state
// and is appended to the board log, where tests and a person running the
// unit see what the system asked of the board.
#include "common/io_control.h"

#include "shared_board.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// How long a program of the unit waits in ResetSystem for the restart to
// end it.
constexpr DWORD kRestartWaitMs = 10000;

board::SharedBoard& Board() {
    static board::SharedBoard instance;
    return instance;
}

std::string Line(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Line(const char* format, ...) {
    char buffer[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

} // namespace

extern "C" {

void SetAudioSource(int source) {
    Board().Call(Line("SetAudioSource %d", source),
                 [&](board::BoardState& s) { s.audioSource = source; });
}

void SetLCDPower(bool on) {
    Board().Call(Line("SetLCDPower %d", on ? 1 : 0),
                 [&](board::BoardState& s) { s.lcdOn = on ? 1 : 0; });
}

void SetBrightness(int level) {
    Board().Call(Line("SetBrightness %d", level),
                 [&](board::BoardState& s) { s.brightness = level; });
}

int GetBrightness(void) {
    int level = 0;
    Board().Call("GetBrightness", [&](board::BoardState& s) { level = s.brightness; });
    return level;
}

void SetFMTPower(int on) {
    Board().Call(Line("SetFMTPower %d", on), [&](board::BoardState& s) { s.fmtPower = on; });
}

void SetFMTFrequency(double mhz) {
    Board().Call(Line("SetFMTFrequency %.6g", mhz),
                 [&](board::BoardState& s) { s.fmtFrequencyMhz = mhz; });
}

void SetTelmo(uint8_t on) {
    Board().Call(Line("SetTelmo %u", static_cast<unsigned>(on)),
                 [&](board::BoardState& s) { s.telmoOn = on; });
}

void SetTelmoVolume(int volume) {
    Board().Call(Line("SetTelmoVolume %d", volume),
                 [&](board::BoardState& s) { s.telmoVolume = volume; });
}

void SetTelmoSize(int left, int top, int right, int bottom) {
    Board().Call(Line("SetTelmoSize %d %d %d %d", left, top, right, bottom),
                 [&](board::BoardState& s) {
                     s.telmoLeft = left;
                     s.telmoTop = top;
                     s.telmoRight = right;
                     s.telmoBottom = bottom;
                 });
}

int GetRearCamStatus(void) {
    int status = 0;
    Board().Call("GetRearCamStatus", [&](board::BoardState& s) { status = s.rearCamStatus; });
    return status;
}

void ChangeToParkingLine(void) {
    Board().Call("ChangeToParkingLine", [](board::BoardState& s) { s.parkingLineShown = 1; });
}

void SetBootingDone(void) {
    Board().Call("SetBootingDone", [](board::BoardState& s) { s.bootingDone = 1; });
}

void CalibrateTouch(void) {
    Board().Call("CalibrateTouch", [](board::BoardState& s) { s.calibrationRequested = 1; });
}

// Recorded, then the reset line is pulled: when the unit runs under its
// power (BoardPower), every program of the unit ends and it boots again, so
// as on the unit the call does not return to a program of the unit. Without
// a power to restart it (a test that only watches the board), or for a
// caller outside the unit, the call returns.
void ResetSystem(void) {
    Board().Call("ResetSystem", [](board::BoardState& s) { s.resetRequested = 1; });
    if (!board::PullResetLine())
        return;
    BOOL inJob = FALSE;
    if (IsProcessInJob(GetCurrentProcess(), nullptr, &inJob) && inJob)
        Sleep(kRestartWaitMs);
}

} // extern "C"
