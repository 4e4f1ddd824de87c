// The key click "\ResidentFlash\System\CLICK.wav", played through wave-out
// with the program's main window receiving the device's notifications.
//
// Only the controller plays it; every program that carries the object
// routes MM_WOM_OPEN, MM_WOM_CLOSE and MM_WOM_DONE to the handlers below.
// Everything runs on the UI thread.
#pragma once

#include "sound/wave_out_api.h"

#include <cstdint>

class CWaveSound {
  public:
    explicit CWaveSound(CWaveOutApi& api = SystemWaveOut());
    ~CWaveSound();
    CWaveSound(const CWaveSound&) = delete;
    CWaveSound& operator=(const CWaveSound&) = delete;

    // Plays the click, unless one is being loaded, opened or played: then
    // that one is stopped and nothing new plays.
    void PlayClick();
    void Reset();
    // Reads and checks a wave file; FALSE (after a debug line) when it
    // cannot be played. The object then stays busy until the next Reset.
    BOOL Load(LPCWSTR path);
    // Opens the device for the loaded samples; playing starts on its open
    // notification.
    BOOL Open();

    LRESULT OnWomOpen(WPARAM wParam, LPARAM lParam);
    LRESULT OnWomDone(WPARAM wParam, LPARAM lParam);
    LRESULT OnWomClose(WPARAM wParam, LPARAM lParam);

    // The window that gets the notifications; by default the application's
    // main window.
    void SetCallbackWindow(HWND window) { m_hwndCallback = window; }

    bool IsBusy() const { return m_bBusy; }
    bool IsDone() const { return m_bDone; }
    DWORD GetDataSize() const { return m_dwDataSize; }
    const uint8_t* GetData() const { return m_pData; }
    const WAVEFORMATEX& GetFormat() const { return m_format; }

  private:
    BOOL FailLoad(HANDLE file, LPCWSTR message);
    void CloseDevice();
    void BecomeIdle();

    CWaveOutApi& m_api;
    uint8_t* m_pData = nullptr;
    WAVEHDR* m_pHeader = nullptr;
    WAVEFORMATEX m_format{};
    DWORD m_dwDataSize = 0;
    HWAVEOUT m_hWaveOut = nullptr;
    DWORD m_dwAvgBytesPerSec = 0;
    DWORD m_dwSamplesPerSec = 0;
    WORD m_wBlockAlign = 0;
    WORD m_wBitsPerSample = 0;
    WORD m_wChannels = 0;
    WORD m_wFormatTag = 0;
    bool m_bBusy = false;
    bool m_bDone = false;
    HWND m_hwndCallback = nullptr;
};

static_assert(sizeof(WAVEHDR) == 32, "the wave-out buffer header is the 32-bit layout");
static_assert(sizeof(WAVEFORMATEX) == 18, "the wave format record is 18 bytes");

// Hands MM_WOM_OPEN, MM_WOM_CLOSE and MM_WOM_DONE to the click player, as
// the frames of the programs that carry one do before their default
// handling; true when the message was one of them.
bool RouteWaveOutNotification(CWaveSound& sound, UINT message, WPARAM wParam, LPARAM lParam);
