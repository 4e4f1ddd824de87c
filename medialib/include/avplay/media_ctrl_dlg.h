// CMediaCtrlDlg: the media player over the outside engine "CiplMgr.dll".
//
// One object is made at start-up; its hidden dialog is launched with the
// owner window as parent (IMediaCtrlDialog::Launch through QueryInterface),
// and from then on every export is called, and every engine event handled,
// on the thread that launched it. The owner hears what happens through the
// messages of avplay/media_notify.h.
#pragma once

#include "avplay/dialog_base.h"
#include "avplay/media_notify.h"
#include "avplay/media_session.h"

struct IVideoWindowHost;
namespace avplay {
struct EngineEvent;
class ReplyTable;
class SubtitleTexts;
} // namespace avplay

constexpr int kMediaDialogTemplateId = 102;
constexpr int kMediaSessionCount = 8;
constexpr int kPicturePathUnits = 261;

class CMediaCtrlDlg : public CDialogBase {
  public:
    explicit CMediaCtrlDlg(int nTemplateId);
    // The dialog template 102.
    CMediaCtrlDlg();
    ~CMediaCtrlDlg() override;

    // Playback (10 s steps for the fast operations).
    bool Play(const wchar_t* path);
    bool Play();
    bool Pause();
    void Resume();
    void Stop();
    long StopCloseSource();
    void SeekFile(long seconds);
    void FastForward();
    void FastBackward();
    CIPL_STATE GetPlayState();

    // Settings and information.
    void SetVol(int level);
    void SetEQ(int preset);
    void SetSubtitle(bool on);
    // At most `size` units including the zero.
    wchar_t* GetMetaInfoStr(wchar_t* out, unsigned long size);
    // These two take no size: `out` must hold 341 units.
    wchar_t* GetAudioInfoStr(wchar_t* out);
    wchar_t* GetVideoInfoStr(wchar_t* out);

    // The screen rectangle of the video.
    long UpdateVideoWindow(RECT* rect);

    // The engine's event callback; runs on the engine's thread.
    static void __stdcall EngineEventCallback(void* context, int32_t eventId, void* record1,
                                              void* record2, const wchar_t* session,
                                              const wchar_t* eventName, const wchar_t* value);

  protected:
    INT_PTR OnLaunch(HWND parent) override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    void OnSysCommand(WPARAM command, LPARAM lParam) override;
    void OnMove(int x, int y) override;
    void OnTimer(UINT_PTR id) override;
    BOOL OnInitDialog() override;
    INT_PTR DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual HRESULT SwitchSession(int index);
    virtual HRESULT OpenSource(int device, const wchar_t* path, int sourceType, wchar_t* reply,
                               int* replySizeAndFlag);
    virtual HRESULT CloseSource();
    virtual void ReleaseCompanionObjects() {}
    virtual void ClearDeviceList() {}
    virtual HRESULT RefreshDeviceList();
    virtual HRESULT LayoutVideoRects();
    virtual int SetCurrentService(int service, BOOL force);
    virtual int UpdatePosition(int position, int aux, int duration, BOOL force);
    virtual int SetUOP(int uop, BOOL force);
    virtual int SetState(CIPL_STATE state, BOOL force);
    virtual int SetStreamTime(const MediaStreamTime* time, BOOL force);
    virtual int SetVolumeValue(int volume, BOOL force);
    virtual int SetBattery(const MediaBattery* battery, BOOL force);
    virtual int SetMemoryReport(int freeBytes, int usedBytes, BOOL force) { return 0; }
    virtual int SetSignal(int signal, BOOL force);
    virtual int SetSpeed(int speed, BOOL force) { return 0; }
    virtual int SetServiceCount(int count, BOOL force);
    virtual HRESULT PlaceVideoArea();
    virtual HRESULT NotifyGuide() { return E_FAIL; }
    virtual HRESULT RestoreService();
    // No scheduler library is loaded in this system.
    virtual HRESULT InitScheduler() { return E_FAIL; }

  private:
    bool HasEngine() const { return m_curSession.pManager != nullptr; }
    bool HasPlayableService() const;
    void SelectCurrentService();
    // Milliseconds, 0 for what the engine does not deliver.
    void PollPositionAndDuration(int* positionMs, int* durationMs);
    // "close" with the position timer stopped, and armed again on failure.
    HRESULT CloseEngineSource();
    wchar_t* GetStreamInfo(const wchar_t* property,
                           bool (*format)(const avplay::ReplyTable&, wchar_t*), wchar_t* out);
    void ArmPositionTimer();
    // Re-arms the armed timer for the engine's next whole second after
    // positionMs.
    void AlignPositionTimer(int positionMs);
    void KillPositionTimer();
    void SetVideoOutput(bool on);
    void SetVideoPicture(UINT resourceId);
    void EndEngineSession(MediaSession& session);
    void DeleteCachedPictures();
    void TeardownDialog();
    // The current session's video window at area: the spare one when there
    // is one, else a new one.
    void AttachVideoWindow(const RECT& area);
    // Clears the current session's video window and keeps it as the spare.
    void DetachVideoWindow();
    void ReleaseVideoWindows();
    void DropQueuedEvents(HWND hwnd);

    LRESULT OnEngineEvent(avplay::EngineEvent* event);
    void OnServiceEvent(const wchar_t* value);
    void OnUOPDenied(const wchar_t* value);
    void OnInitialEnd(MediaSession& session, const wchar_t* value);
    void OnCasStatusUpdated(const wchar_t* value);
    void OnChannelRedirect(const wchar_t* value);
    void OnBcasCardRemoved(bool withRecord);
    LRESULT OnSelectSessionService(int index, int service);
    LRESULT OnOpenSourceRequest(wchar_t* path);
    LRESULT OnVideoAllowed();
    void OnToggleFullScreen();

    MediaSession m_curSession;
    int m_nPictureCount;
    wchar_t (*m_ppPicturePaths)[kPicturePathUnits];
    HICON m_hIcon;
    int m_nSessionCount;
    BOOL m_bQuitOnClose;
    BOOL m_bPipLayout;
    MediaSession* m_pSessions;
    BOOL m_bFullScreen;
    wchar_t m_szRecordPath[kMediaPathUnits];
    IVideoWindowHost* m_pVideoWindows;
    HMODULE m_hEngine;
    wchar_t m_wEscapeChar;
    BOOL m_bVideoEnabled;
    UINT m_uDbChangedMsg;
    HMODULE m_hSchedulerModules[3];
    IUnknown* m_pSchedulerObjects[2];
    wchar_t m_szMediaPath[kMediaPathUnits];
    // The folder handed to the engine as "syscachepath": the only folder
    // whose picture files the library deletes.
    wchar_t m_szCachePath[kMediaPathUnits];
    // The video area outside full screen: the last rectangle the owner set.
    RECT m_rcVideoArea;
    // Subtitle texts handed to the owner and not yet released.
    avplay::SubtitleTexts* m_pSubtitleTexts;
    BOOL m_bPositionTimerArmed;
    // When the armed position timer ticks next (GetTickCount).
    DWORD m_dwNextPositionTick;
    // Set while an open closes the source before it.
    BOOL m_bReopening;
    // The video window of a closed source, hidden, for the next one.
    IVideoWindow* m_pSpareVideoWindow;
};

// COM-style factory: serves CLSID_CiplMediaDialog only (E_FAIL otherwise).
extern "C" HRESULT __stdcall CoCreateCiplMediaDialog(REFCLSID clsid, IUnknown* outer, DWORD context,
                                                     REFIID iid, void** out);
// Creates an object, launches its dialog without owner and destroys it;
// the result of Launch, 0 when no object could be made.
extern "C" int __stdcall LaunchMediaCtrlSimpleAPIDlg();
