// The single steps the controller's launcher is made of: window cache,
// window placement, messages, process start and end, waits, frame timers,
// board calls and file access. `Global` and the screen-switch table are
// written over this interface only, so they run the same against the real
// system and against a recorder in tests (which also never waits).
#pragma once

#include "launcher/window_id.h"

#include <cstdint>
#include <optional>
#include <string>

namespace launcher {

// Result of reading a small text file from elsewhere.
struct FileRead {
    enum class Status { Missing, Unopenable, Ok };
    Status status = Status::Missing;
    std::string bytes;
};

class GlobalPrimitives {
  public:
    virtual ~GlobalPrimitives() = default;

    // Window cache. A window "runs" while its cached handle is not 0.
    virtual bool IsCached(WindowId id) = 0;
    // Looks the window up by its title and stores the handle (0 when none);
    // returns whether one was found.
    virtual bool Lookup(WindowId id) = 0;
    // Refreshes the whole cache as the controller's findWindows does.
    virtual void LookupAll() = 0;
    virtual void Forget(WindowId id) = 0;
    // Whether a top-level window with this title exists right now.
    virtual bool WindowExists(const wchar_t* title) = 0;

    // Placement of a cached window; each is a no-op while its handle is 0.
    virtual void Show(WindowId id) = 0;
    // Hidden and sent to the bottom without moving or sizing it.
    virtual void Hide(WindowId id) = 0;
    // To the top, shown, a 300 ms pause, then the focus.
    virtual void BringToFront(WindowId id) = 0;
    // Into the topmost band, shown, then a 300 ms pause.
    virtual void MakeTopmost(WindowId id) = 0;
    virtual void SetForeground(WindowId id) = 0;
    virtual void SetFocus(WindowId id) = 0;
    // To the top or the bottom without changing the owner's z-order; the
    // top form shows the window, the bottom form hides it.
    virtual void RaiseKeepOwner(WindowId id) = 0;
    virtual void LowerKeepOwner(WindowId id) = 0;
    // Placed right behind another window, shown, not moved or sized.
    virtual void PlaceBehind(WindowId id, WindowId above) = 0;

    // "CONTROLLER_TO_GUI_MSG" to a cached window (plain or channel form).
    virtual void Post(WindowId id, uint32_t wParam, int32_t lParam) = 0;
    virtual void Send(WindowId id, uint32_t wParam, int32_t lParam) = 0;
    // The settings record as WM_COPYDATA with this code to a cached window.
    virtual void SendRecord(WindowId id, uint32_t code) = 0;
    // A navigation command (WM_COPYDATA, wParam 0, no payload) to the
    // cached navigation window; an int32 payload when given.
    virtual void SendNaviCommand(uint32_t command, std::optional<int32_t> value) = 0;
    // "CLOSE_DMB_APPLICATION" to the DMB window found by its title.
    virtual void SendDmbClose() = 0;
    // "GUI_TO_CONTROLLER_MSG" sent to the controller's own window.
    virtual void SendToSelf(uint32_t wParam, int32_t lParam) = 0;
    // WM_CLOSE posted to a cached window, posted to the window with a
    // title, or sent (with a bound on a hung receiver) to one by title.
    virtual void PostClose(WindowId id) = 0;
    virtual void PostCloseTo(const wchar_t* title) = 0;
    virtual void SendCloseTo(const wchar_t* title) = 0;
    // The trip program's window control message to a window by title.
    virtual void SendTripControl(const wchar_t* title, uint32_t wParam, int32_t lParam) = 0;

    // Starts a program with a CE command line (arguments only); returns
    // whether the process was created. The launcher keeps no handle. With
    // a window title, the start waits (with a bound) until the program has
    // opened that window, as a program starts slower here than on the unit.
    virtual bool Launch(const wchar_t* image, const wchar_t* arguments,
                        const wchar_t* windowTitle) = 0;
    // Ends the process that owns the window with this title; returns
    // whether one was ended.
    virtual bool EndProcessOf(const wchar_t* title, uint32_t exitCode) = 0;

    // A plain wait on the controller's UI thread.
    virtual void Sleep(uint32_t ms) = 0;
    // Timers of the controller's frame window.
    virtual void SetFrameTimer(uint32_t id, uint32_t ms) = 0;
    virtual void KillFrameTimer(uint32_t id) = 0;

    // The board: AV input on or off, the audio source for the AV input
    // (on) or back from it (off), display power, the rear camera's state.
    virtual void SetTelmo(uint8_t on) = 0;
    virtual void SetTelmoAudioSource(bool on) = 0;
    virtual void SetLcdPower(bool on) = 0;
    virtual int RearCamStatus() = 0;
    // Paints the video colour key over the left half of the screen.
    virtual void FillColourKey() = 0;

    // Files.
    virtual bool FileExists(const wchar_t* path) = 0;
    virtual FileRead ReadFile(const wchar_t* path, size_t maxBytes) = 0;
    virtual bool CopyFileOver(const wchar_t* from, const wchar_t* to) = 0;
    // Creates and deletes a probe file; false when it cannot be created.
    virtual bool ProbeWritable(const wchar_t* path) = 0;
    virtual bool DeleteTree(const std::wstring& path) = 0;

    // A line of the controller's debug log.
    virtual void Log(const std::wstring& line) = 0;
};

} // namespace launcher
