#include "board/win32/board_io.h"

#include "board/board_tables.h"
#include "services/debug_log.h"

#include "ce/stream_device.h"
#include "common/io_control.h"

#include <windows.h>
#include <mmsystem.h>

using controller::DebugLog;

namespace {

constexpr DWORD kIoctlBootingDone = 0x88542EFC;

// Wine refuses waveOutSetVolume on a device id (only open handles), so the
// volume goes through a short-lived handle of device 0; the volume then
// holds for every later output of the process.
MMRESULT SetVolumeThroughHandle(uint32_t volume) {
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 2;
    format.nSamplesPerSec = 22050;
    format.wBitsPerSample = 16;
    format.nBlockAlign = format.nChannels * format.wBitsPerSample / 8;
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    HWAVEOUT device = nullptr;
    MMRESULT result = waveOutOpen(&device, 0, &format, 0, 0, CALLBACK_NULL);
    if (result != MMSYSERR_NOERROR)
        return result;
    result = waveOutSetVolume(device, volume);
    waveOutClose(device);
    return result;
}

} // namespace

void BoardIO::SetVolumeLevel(int level) {
    uint32_t volume = 0;
    if (!controller::WaveOutVolumeForLevel(level, volume))
        return;
    DebugLog("\n\nCONTROLLER___wave-out volume level %d (0x%08X)\n", level,
             static_cast<unsigned>(volume));
    m_volume.Set(volume);
}

void BoardIO::ApplyWaveOutVolume(uint32_t volume) {
    // Device 0 is the unit's one wave-out device.
    MMRESULT result = waveOutSetVolume(reinterpret_cast<HWAVEOUT>(0), volume);
    if (result == MMSYSERR_INVALHANDLE)
        result = SetVolumeThroughHandle(volume);
    if (result != MMSYSERR_NOERROR)
        DebugLog("\n\nCONTROLLER___waveOutSetVolume failed: %u\n", static_cast<unsigned>(result));
}

void BoardIO::SetBrightness(int level) {
    if (static_cast<unsigned>(level) <= 10)
        ::SetBrightness(level);
}

void BoardIO::SetFmtPower(bool on) {
    ::SetFMTPower(on ? 1 : 0);
}

void BoardIO::TuneFmt(double mhz) {
    if (controller::IsFmtFrequencyInBand(mhz)) {
        ::SetFMTPower(1);
        ::SetFMTFrequency(mhz);
    } else {
        ::SetFMTPower(0);
    }
}

void BoardIO::SetAudioSource(int source) {
    ::SetAudioSource(source);
}

void BoardIO::SetLcdPower(bool on) {
    ::SetLCDPower(on);
}

void BoardIO::CalibrateTouch() {
    ::CalibrateTouch();
}

void BoardIO::BootingDone() {
    ::SetBootingDone();
    m_bootingDone = 1;
    HANDLE driver =
        ce::StreamCreateFile(L"MAI1:", GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (driver == INVALID_HANDLE_VALUE) {
        DebugLog("\n\nCONTROLLER___MAI1: cannot be opened, error %lu\n", GetLastError());
        return;
    }
    DWORD returned = 0;
    if (!ce::StreamDeviceIoControl(driver, kIoctlBootingDone, &m_bootingDone, sizeof(m_bootingDone),
                                   nullptr, 0, &returned, nullptr))
        DebugLog("\n\nCONTROLLER___MAI1: booting done refused, error %lu\n", GetLastError());
    ce::StreamCloseHandle(driver);
}

void BoardIO::SetTelmo(uint8_t on) {
    ::SetTelmo(on);
}

void BoardIO::SetTelmoVolume(int32_t volume) {
    ::SetTelmoVolume(volume);
}

void BoardIO::SetTelmoArea(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    ::SetTelmoSize(left, top, right, bottom);
}

int BoardIO::RearCamStatus() {
    return ::GetRearCamStatus();
}

void BoardIO::ChangeToParkingLine() {
    ::ChangeToParkingLine();
}

void BoardIO::ResetSystem() {
    ::ResetSystem();
}
