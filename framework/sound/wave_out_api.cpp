#include "sound/wave_out_api.h"

namespace {

class CSystemWaveOut : public CWaveOutApi {
  public:
    MMRESULT Open(HWAVEOUT* device, const WAVEFORMATEX* format, DWORD_PTR callback,
                  DWORD flags) override {
        return waveOutOpen(device, WAVE_MAPPER, format, callback, 0, flags);
    }
    MMRESULT Prepare(HWAVEOUT device, WAVEHDR* header) override {
        return waveOutPrepareHeader(device, header, sizeof(WAVEHDR));
    }
    MMRESULT Write(HWAVEOUT device, WAVEHDR* header) override {
        return waveOutWrite(device, header, sizeof(WAVEHDR));
    }
    MMRESULT Unprepare(HWAVEOUT device, WAVEHDR* header) override {
        return waveOutUnprepareHeader(device, header, sizeof(WAVEHDR));
    }
    MMRESULT Close(HWAVEOUT device) override { return waveOutClose(device); }
    MMRESULT Reset(HWAVEOUT device) override { return waveOutReset(device); }
};

} // namespace

CWaveOutApi& SystemWaveOut() {
    static CSystemWaveOut api;
    return api;
}
