// Fakes of the controller's shared services for tests, one per interface,
// over a small model of the unit (FakeUnit), so the launcher, the switch
// table and the modules run without windows and without waiting.
//
// The model: a window exists or not (by title), is cached or not (by
// PeerWindow), and is shown or hidden. A started program's window appears
// (not yet cached); a window asked to close goes away unless it is told to
// ignore close requests. The fakes write what they were asked into one
// ordered list of calls ("launch Music.exe 1", "front MAIN", "post MOVIE 0
// 85"). Only calls with an effect are recorded: calls on an uncached
// window, and queries, are not.
#pragma once

#include "board/board_control.h"
#include "services/clock.h"
#include "services/files.h"
#include "services/frame.h"
#include "services/media_player.h"
#include "services/messages.h"
#include "services/processes.h"
#include "services/record_store.h"
#include "services/services.h"
#include "services/windows.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fakes {

using controller::PeerWindow;
using Calls = std::vector<std::string>;

// UTF-16 to UTF-8 for readable records.
std::string Narrow(const std::wstring& text);

class FakeUnit {
  public:
    // With a list of its own, or writing into one the test shares with
    // other fakes.
    FakeUnit();
    explicit FakeUnit(fakes::Calls& calls);
    FakeUnit(const FakeUnit&) = delete;
    FakeUnit& operator=(const FakeUnit&) = delete;

    // Set-up of the model.
    // The program's window exists, shown, and is cached unless told not.
    void Running(PeerWindow window, bool cached = true);
    // A window of a program without a cache entry ("TPEGSHELL", "TRIP").
    void Present(const wchar_t* title);
    // The window ignores every close request (it can still be ended).
    void IgnoresClose(const wchar_t* title);
    // The DMB window goes after this many "CLOSE_DMB_APPLICATION" (default 1).
    void DmbClosesAfter(int requests) { m_dmbClosesAfter = requests; }
    // Starting this image (its file name, e.g. L"Music.exe") fails.
    void LaunchFails(const wchar_t* imageName);
    // The program starts but shows no window.
    void StartsWithoutWindow(const wchar_t* imageName);
    // The program's window is hidden by the time its start returns.
    void StartsHidden(const wchar_t* imageName) { m_hiddenImages.insert(imageName); }
    bool StartsHiddenFor(const std::wstring& imageName) const {
        return m_hiddenImages.count(imageName) != 0;
    }
    void AddFile(const std::wstring& path, const std::string& bytes);
    void AddUnopenableFile(const std::wstring& path);
    void ReadOnly(const std::wstring& path) { m_readOnly.insert(path); }
    // Lookups and forgets of the cache are recorded too ("cache MUSIC",
    // "forget MUSIC").
    void RecordCacheChanges() { m_recordCacheChanges = true; }

    // What happened.
    const fakes::Calls& Calls() const { return *m_calls; }
    // The list the recording-only fakes write into.
    fakes::Calls& CallList() { return *m_calls; }
    const std::vector<std::wstring>& Logs() const { return m_logs; }
    void ClearCalls();
    bool Exists(PeerWindow window) const;
    bool Exists(const wchar_t* title) const;
    bool Visible(PeerWindow window) const;
    bool Visible(const wchar_t* title) const;
    bool Cached(PeerWindow window) const { return m_cache.count(window) != 0; }
    bool HasFile(const std::wstring& path) const { return m_files.count(path) != 0; }
    int Count(const std::string& call) const;

    // The model's steps, for the fakes.
    void Record(const std::string& call);
    void Log(const std::wstring& line) { m_logs.push_back(line); }
    static std::string Name(PeerWindow window);
    bool Lookup(PeerWindow window);
    void Forget(PeerWindow window);
    void SetVisible(PeerWindow window, bool visible);
    // A close request reaches the window with this title.
    void CloseRequest(const wchar_t* title);
    bool DmbCloseRequest();
    void Appear(const std::wstring& title, bool visible);
    void Vanish(const wchar_t* title);
    bool LaunchFailsFor(const std::wstring& imageName) const;
    bool StartsWithoutWindowFor(const std::wstring& imageName) const;
    bool IsReadOnly(const std::wstring& path) const;
    bool IsUnopenable(const std::wstring& path) const { return m_unopenable.count(path) != 0; }
    const std::string* File(const std::wstring& path) const;
    void StoreFile(const std::wstring& path, const std::string& bytes) { m_files[path] = bytes; }
    bool EraseFile(const std::wstring& path) { return m_files.erase(path) != 0; }

  private:
    struct Window {
        bool visible = false;
    };
    static std::wstring Key(const wchar_t* title);

    fakes::Calls m_ownCalls;
    fakes::Calls* m_calls;
    std::mutex m_callsMutex;
    std::vector<std::wstring> m_logs;
    std::map<std::wstring, Window> m_windows; // by upper-case title
    std::set<PeerWindow> m_cache;
    std::set<std::wstring> m_failingImages;
    std::set<std::wstring> m_windowlessImages;
    std::set<std::wstring> m_hiddenImages;
    std::map<std::wstring, std::string> m_files;
    std::set<std::wstring> m_unopenable;
    std::set<std::wstring> m_readOnly;
    std::set<std::wstring> m_ignoringClose;
    int m_dmbClosesAfter = 1;
    int m_dmbCloseRequests = 0;
    bool m_recordCacheChanges = false;
};

class FakeWindows : public controller::Windows {
  public:
    explicit FakeWindows(FakeUnit& unit) : m_unit(unit) {}

    // The window that is in front after the last SetForeground, if any.
    PeerWindow foreground = PeerWindow::kController;

    bool IsCached(PeerWindow window) override { return m_unit.Cached(window); }
    bool Lookup(PeerWindow window) override { return m_unit.Lookup(window); }
    void LookupAll() override;
    void Forget(PeerWindow window) override { m_unit.Forget(window); }
    bool WindowExists(const wchar_t* title) override { return m_unit.Exists(title); }
    bool WindowShown(const wchar_t* title) override { return m_unit.Visible(title); }
    void Show(PeerWindow window) override;
    void Hide(PeerWindow window) override;
    void Minimize(PeerWindow window) override { Place("minimize", window, false); }
    void BringToFront(PeerWindow window) override;
    void BringToFrontUnshown(PeerWindow window) override;
    void MakeTopmost(PeerWindow window) override;
    void SetForeground(PeerWindow window) override;
    void SetFocus(PeerWindow window) override;
    void RaiseKeepOwner(PeerWindow window) override;
    void LowerKeepOwner(PeerWindow window) override;
    void PlaceBehind(PeerWindow window, PeerWindow above) override;
    bool IsForeground(PeerWindow window) override;
    void FillColourKey() override { m_unit.Record("colour-key"); }

  protected:
    // Records "<step> NAME" and shows or hides the window; false (nothing
    // recorded) for a window that is not cached.
    bool Place(const char* step, PeerWindow window, bool visible);
    FakeUnit& m_unit;
};

// A copy a fake sent, with its bytes.
struct SentCopy {
    uint32_t code;
    std::vector<uint8_t> bytes;
};

class FakeMessages : public controller::Messages {
  public:
    explicit FakeMessages(FakeUnit& unit) : m_unit(unit) {}

    // Every copy, in order ("copy NAME code size", "copyall code size",
    // "copymedia code size" in the calls); read once no sender runs.
    const std::vector<SentCopy>& Copies() const { return m_copies; }

    void Post(PeerWindow window, uint32_t wParam, int32_t lParam) override;
    void Send(PeerWindow window, uint32_t wParam, int32_t lParam) override;
    void Copy(PeerWindow window, uint32_t code, const void* data, uint32_t size) override;
    void CopyToAll(uint32_t code, const void* data, uint32_t size) override;
    void CopyToMediaPrograms(uint32_t code, const void* data, uint32_t size) override;
    void PostToAll(uint32_t code, int32_t argument) override;
    void SendToAll(uint32_t code, int32_t argument) override;
    void SendNaviCommand(uint32_t command, std::optional<int32_t> value) override;
    void SendDmbClose() override;
    void PostClose(PeerWindow window) override;
    void PostCloseTo(const wchar_t* title) override;
    void SendCloseTo(const wchar_t* title) override;
    // Recorded as "key NAME key".
    void PostRemoteKey(PeerWindow window, uint32_t key) override;
    void SendTripControl(const wchar_t* title, uint32_t wParam, int32_t lParam) override;

  protected:
    void Keep(uint32_t code, const void* data, uint32_t size);
    // The programs' close requests, plain or channel form.
    void CloseIfRequested(PeerWindow window, uint32_t wParam, int32_t lParam);
    FakeUnit& m_unit;

  private:
    std::mutex m_copiesMutex;
    std::vector<SentCopy> m_copies;
};

class FakeProcesses : public controller::Processes {
  public:
    explicit FakeProcesses(FakeUnit& unit) : m_unit(unit) {}
    bool Launch(const wchar_t* image, const wchar_t* arguments) override;
    // A start's wait is recorded as "sleep N", as a plain wait would be:
    // the started program's window is there at once.
    void WaitForStart(const wchar_t* windowTitle, uint32_t waitMs) override;
    // Recorded as "launch-aside NAME ARGUMENTS"; the window is there at once.
    void LaunchAside(const wchar_t* image, const wchar_t* arguments) override;
    bool AwaitLaunchAside() override;
    bool EndProcessOf(const wchar_t* title, uint32_t exitCode) override;
    // Recorded as "await-end TITLE" after the close; the process has ended
    // when its window went.
    bool CloseAndAwaitEnd(const wchar_t* title, const std::function<void()>& close,
                          uint32_t limitMs) override;

  private:
    bool Start(const char* verb, const wchar_t* image, const wchar_t* arguments);

    FakeUnit& m_unit;
    std::optional<bool> m_aside;
};

class FakeFiles : public controller::Files {
  public:
    explicit FakeFiles(FakeUnit& unit) : m_unit(unit) {}
    bool FileExists(const wchar_t* path) override { return m_unit.HasFile(path); }
    controller::FileRead ReadFile(const wchar_t* path, size_t maxBytes) override;
    std::optional<uint64_t> FileSize(const wchar_t* path) override;
    bool CopyFileOver(const wchar_t* from, const wchar_t* to) override;
    bool ProbeWritable(const wchar_t* path) override;
    bool DeleteTree(const std::wstring& path) override;
    bool RemoveFile(const std::wstring& path) override;

  private:
    FakeUnit& m_unit;
};

class FakeFrame : public controller::Frame {
  public:
    explicit FakeFrame(FakeUnit& unit) : m_unit(unit) {}
    void SetTimer(uint32_t id, uint32_t ms) override;
    void KillTimer(uint32_t id) override;
    void SendToSelf(uint32_t code, int32_t argument) override;
    void PostToSelf(uint32_t code, int32_t argument) override;
    // Recorded as "copy-self code size", the bytes kept in copies.
    void CopyToSelf(uint32_t code, const void* data, uint32_t size) override;
    const std::vector<SentCopy>& Copies() const { return m_copies; }
    void Sleep(uint32_t ms) override;
    void Log(const std::wstring& line) override { m_unit.Log(line); }

  private:
    FakeUnit& m_unit;
    std::vector<SentCopy> m_copies;
};

class FakeBoard : public controller::BoardControl {
  public:
    explicit FakeBoard(Calls& calls) : m_calls(calls) {}

    int rearCam = 0;

    void SetVolumeLevel(int level) override;
    void SetBrightness(int level) override;
    void SetFmtPower(bool on) override;
    void TuneFmt(double mhz) override;
    void SetAudioSource(int source) override;
    void SetLcdPower(bool on) override;
    void BootingDone() override;
    void CalibrateTouch() override;
    void SetTelmo(uint8_t on) override;
    void SetTelmoVolume(int32_t volume) override;
    void SetTelmoArea(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    int RearCamStatus() override { return rearCam; }
    void ChangeToParkingLine() override { m_calls.push_back("parking-line"); }
    void ResetSystem() override { m_calls.push_back("reset-system"); }

  private:
    Calls& m_calls;
};

class FakeRecordStore : public controller::RecordStore {
  public:
    explicit FakeRecordStore(Calls& calls) : m_calls(calls) {}
    bool written = true;
    bool Write() override;

  private:
    Calls& m_calls;
};

// A clock at a fixed hour.
class FakeClock : public controller::Clock {
  public:
    int hour = 12;
    int LocalHour() override { return hour; }
};

// A scripted media object.
class FakeMediaPlayer : public controller::MediaPlayer {
  public:
    explicit FakeMediaPlayer(Calls& calls) : m_calls(calls) {}

    int state = controller::kStateNone;
    bool playFileResult = true;
    bool playResult = true;
    bool pauseResult = true;
    std::wstring metaText;
    // A subtitle text the fake library handed out: its notice's wParam.
    void HandOut(const wchar_t* text) { m_handedOut.push_back(text); }

    bool Play(const wchar_t* path) override;
    bool Play() override;
    bool Pause() override;
    void Stop() override;
    long StopCloseSource() override;
    void SeekFile(long seconds) override;
    void FastForward() override;
    void FastBackward() override;
    int GetPlayState() override { return state; }
    void SetVol(int level) override;
    void SetEQ(int preset) override;
    void SetSubtitle(bool on) override;
    void GetMetaInfoStr(wchar_t* out, unsigned long size) override;
    long UpdateVideoWindow(RECT* rect) override;
    std::optional<std::wstring> SubtitleText(WPARAM notice) override;

  private:
    Calls& m_calls;
    std::vector<const wchar_t*> m_handedOut;
};

// The unit with every service the launcher and the switch table take, all
// writing into the unit's one list of calls.
class FakeServices : public FakeUnit {
  public:
    FakeServices() = default;
    explicit FakeServices(fakes::Calls& calls) : FakeUnit(calls) {}

    controller::Services Services() { return {windows, messages, processes, files, board, frame}; }

    FakeWindows windows{*this};
    FakeMessages messages{*this};
    FakeProcesses processes{*this};
    FakeFiles files{*this};
    FakeBoard board{CallList()};
    FakeFrame frame{*this};
};

} // namespace fakes
