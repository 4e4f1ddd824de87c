// The launcher's primitive steps on the real system: the controller's
// window cache (`g_MessageGlobal`), window placement with Win32, process
// start with CE command lines, the frame's timers, the board library and
// the file system.
#pragma once

#include "launcher/global_primitives.h"

#include "common/settings_record.h"
#include "messaging/controller_message_global.h"

namespace launcher {

class Win32GlobalPrimitives : public GlobalPrimitives {
  public:
    // How long a WM_CLOSE or a window control sent by title waits for a
    // receiver; one that stopped answering is not waited for at all.
    static constexpr UINT kSendTimeoutMs = 1000;
    // How long a start waits at most for the program's window.
    static constexpr DWORD kWindowReadyLimitMs = 5000;

    // The record is what SendRecord copies; its FM transmitter state picks
    // the audio source of the AV input.
    Win32GlobalPrimitives(controller::ControllerMessageGlobal& cache,
                          const ipc::SettingsRecord& record)
        : m_cache(cache), m_record(record) {}

    bool IsCached(WindowId id) override;
    bool Lookup(WindowId id) override;
    void LookupAll() override;
    void Forget(WindowId id) override;
    bool WindowExists(const wchar_t* title) override;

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
    int RearCamStatus() override;
    void FillColourKey() override;

    bool FileExists(const wchar_t* path) override;
    FileRead ReadFile(const wchar_t* path, size_t maxBytes) override;
    bool CopyFileOver(const wchar_t* from, const wchar_t* to) override;
    bool ProbeWritable(const wchar_t* path) override;
    bool DeleteTree(const std::wstring& path) override;

    void Log(const std::wstring& line) override;

  private:
    HWND Cached(WindowId id) const;
    // Puts a started program in the job of the controller's programs.
    void JoinProgramJob(HANDLE process, const wchar_t* image);
    void Place(WindowId id, HWND after, UINT flags);

    controller::ControllerMessageGlobal& m_cache;
    const ipc::SettingsRecord& m_record;
    // The programs the controller starts end with it: on the unit it never
    // ends, here a test or the user ends it and expects nothing it started
    // to stay. The job ends its processes when its last handle, the
    // controller's, closes.
    HANDLE m_programJob = nullptr;
};

} // namespace launcher
