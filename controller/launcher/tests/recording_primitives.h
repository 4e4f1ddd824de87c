// A stand-in for the launcher's primitives that records what the launcher
// does and keeps a small model of the unit's windows, so the launcher and
// the switch table can be run without windows and without waiting.
//
// The model: a window exists or not (by title), is cached or not (by
// WindowId), and is shown or hidden. A started program's window appears
// (not yet cached); a window asked to close goes away unless it is told to
// ignore close requests. Only calls with an effect are recorded: calls on
// an uncached window, and queries, are not.
#pragma once

#include "launcher/global_primitives.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace launcher::testing {

class RecordingPrimitives : public GlobalPrimitives {
  public:
    RecordingPrimitives();

    // Set-up of the model.
    // The program's window exists, shown, and is cached unless told not.
    void Running(WindowId id, bool cached = true);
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
    void AddFile(const std::wstring& path, const std::string& bytes);
    void AddUnopenableFile(const std::wstring& path);
    void ReadOnly(const std::wstring& path) { m_readOnly.insert(path); }
    void SetRearCamStatus(int status) { m_rearCam = status; }

    // What happened.
    const std::vector<std::string>& Calls() const { return m_calls; }
    const std::vector<std::wstring>& Logs() const { return m_logs; }
    void ClearCalls() {
        m_calls.clear();
        m_logs.clear();
    }
    bool Exists(WindowId id) const;
    bool Exists(const wchar_t* title) const;
    bool Visible(WindowId id) const;
    bool Cached(WindowId id) const { return m_cache.count(id) != 0; }
    int Count(const std::string& call) const;

    // GlobalPrimitives.
    bool IsCached(WindowId id) override { return Cached(id); }
    bool Lookup(WindowId id) override;
    void LookupAll() override;
    void Forget(WindowId id) override { m_cache.erase(id); }
    bool WindowExists(const wchar_t* title) override { return Exists(title); }
    void Show(WindowId id) override;
    void Hide(WindowId id) override;
    void BringToFront(WindowId id) override;
    void MakeTopmost(WindowId id) override;
    void SetForeground(WindowId id) override;
    void SetFocus(WindowId id) override;
    void RaiseKeepOwner(WindowId id) override;
    void LowerKeepOwner(WindowId id) override;
    void PlaceBehind(WindowId id, WindowId above) override;
    void Post(WindowId id, uint32_t wParam, int32_t lParam) override;
    void Send(WindowId id, uint32_t wParam, int32_t lParam) override;
    void SendRecord(WindowId id, uint32_t code) override;
    void SendNaviCommand(uint32_t command, std::optional<int32_t> value) override;
    void SendDmbClose() override;
    void SendToSelf(uint32_t wParam, int32_t lParam) override;
    void PostClose(WindowId id) override;
    void PostCloseTo(const wchar_t* title) override;
    void SendCloseTo(const wchar_t* title) override;
    void SendTripControl(const wchar_t* title, uint32_t wParam, int32_t lParam) override;
    bool Launch(const wchar_t* image, const wchar_t* arguments,
                const wchar_t* windowTitle) override;
    bool EndProcessOf(const wchar_t* title, uint32_t exitCode) override;
    void Sleep(uint32_t ms) override;
    void SetFrameTimer(uint32_t id, uint32_t ms) override;
    void KillFrameTimer(uint32_t id) override;
    void SetTelmo(uint8_t on) override;
    void SetTelmoAudioSource(bool on) override;
    void SetLcdPower(bool on) override;
    int RearCamStatus() override { return m_rearCam; }
    void FillColourKey() override;
    bool FileExists(const wchar_t* path) override;
    FileRead ReadFile(const wchar_t* path, size_t maxBytes) override;
    bool CopyFileOver(const wchar_t* from, const wchar_t* to) override;
    bool ProbeWritable(const wchar_t* path) override;
    bool DeleteTree(const std::wstring& path) override;
    void Log(const std::wstring& line) override { m_logs.push_back(line); }

  private:
    struct Window {
        bool visible = false;
    };

    void Record(const std::string& call) { m_calls.push_back(call); }
    std::string Name(WindowId id) const;
    // A close request reaches the window with this title.
    void CloseRequest(const std::wstring& key);
    void Appear(const std::wstring& title, bool visible);
    static std::wstring Key(const wchar_t* title);

    std::map<std::wstring, Window> m_windows; // by upper-case title
    std::set<WindowId> m_cache;
    std::set<std::wstring> m_failingImages;
    std::set<std::wstring> m_windowlessImages;
    std::map<std::wstring, std::string> m_files;
    std::set<std::wstring> m_unopenable;
    std::set<std::wstring> m_readOnly;
    std::vector<std::string> m_calls;
    std::vector<std::wstring> m_logs;
    std::set<std::wstring> m_ignoringClose;
    int m_dmbClosesAfter = 1;
    int m_dmbCloseRequests = 0;
    int m_rearCam = 0;
};

// UTF-16 to UTF-8 for readable test records.
std::string Narrow(const std::wstring& text);

} // namespace launcher::testing
