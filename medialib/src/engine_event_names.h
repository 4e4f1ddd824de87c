// The engine's event names and what the library does with each.
#pragma once

namespace avplay {

enum class EngineEventKind {
    StreamTimeGet,
    SubtitleText,
    SignalChanged,
    DeviceListChanged,
    StateChanged,
    UOPChanged,
    AudioVolume,
    CurrFileEOF,
    VideoSrcChanged,
    UOPDenied,
    SpeedChanged,
    InitialEnd,
    DeinitialEnd,
    BatteryChanged,
    ServiceChanged,
    UnlockUpdated,
    CasStatusUpdated,
    CreateNewFile,
    FileFinished,
    GuiExit,
    ChannelRedirect,
    BcasCardRemoved,
    // A known name that asks for nothing.
    Ignored,
    // A name outside the table.
    Unknown,
};

// Exact comparison, in the table's order; the channel-redirect and
// B-CAS-card names without regard to case.
EngineEventKind ClassifyEngineEvent(const wchar_t* name);

} // namespace avplay
