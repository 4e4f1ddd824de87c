// The wave-out calls the click player makes, behind one interface so its
// state machine can be driven by a scripted device in tests.
#pragma once

#include <windows.h>
#include <mmsystem.h>

class CWaveOutApi {
  public:
    virtual ~CWaveOutApi() = default;
    virtual MMRESULT Open(HWAVEOUT* device, const WAVEFORMATEX* format, DWORD_PTR callback,
                          DWORD flags) = 0;
    virtual MMRESULT Prepare(HWAVEOUT device, WAVEHDR* header) = 0;
    virtual MMRESULT Write(HWAVEOUT device, WAVEHDR* header) = 0;
    virtual MMRESULT Unprepare(HWAVEOUT device, WAVEHDR* header) = 0;
    virtual MMRESULT Close(HWAVEOUT device) = 0;
    virtual MMRESULT Reset(HWAVEOUT device) = 0;
};

// The system's wave-out device (winmm).
CWaveOutApi& SystemWaveOut();
