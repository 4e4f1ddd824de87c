// The weak-signal and rescan machine of the DMB frame. Every 2 s the
// signal watch hands it the signal level (0 to 6); a level of 0 arms the
// weak-signal timer (5 s) and the rescan timer (3 minutes), and a usable
// level disarms both and lifts a weak-signal message back to the state it
// covered. Over a picture (the video, or a label or slide) the weak-signal
// text comes when the weak-signal timer expires, 5 s after the first level
// 0, so a single bad reading never hides the picture; when the signal is
// back the picture is shown again (the video in T-DMB mode, the slide in
// DAB mode). A channel still being started takes the weak state at once,
// keeping its "changing channel" text. The rescan timer's expiry (a scan)
// is the frame's.
//
// The machine works on fields its owners keep (the screen's status state,
// saved state, panel mode and playing flag, the frame's two armed flags)
// and says what to show and which timers to start or stop.
#pragma once

#include <cstdint>

namespace dmb {

constexpr uint32_t kWeakSignalDelayMs = 5000;
constexpr uint32_t kRescanDelayMs = 180000;

struct SignalFields {
    bool dab; // the play mode is the DAB list
    int32_t& status;
    int32_t& saved;
    int32_t& panelMode;
    bool& playing;
    bool& weakArmed;   // the weak-signal timer runs
    bool& rescanArmed; // the rescan timer runs
};

struct SignalStep {
    enum class Text { kUnchanged, kHidden, kShown };
    Text text = Text::kUnchanged; // the status text
    const wchar_t* shown = L"";   // with kShown
    bool repaint = false;         // the screen without erasing
    bool startWeakTimer = false;
    bool startRescanTimer = false;
    bool stopTimers = false; // both timers
};

// One signal-watch tick with a level of 0 to 6.
SignalStep OnSignalLevel(int32_t level, const SignalFields& fields);
// The weak-signal timer expired (the caller has killed it).
SignalStep OnWeakSignalTimer(const SignalFields& fields);

} // namespace dmb
