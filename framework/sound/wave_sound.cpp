#include "sound/wave_sound.h"

#include "sound/wave_header.h"

#include "common/storage_paths.h"

#include <afxwin.h>
#include <ce/debug.h>

#include <cstdlib>

namespace {

constexpr WORD kTrueSpeechFormat = 0x22;

LPCWSTR MessageFor(WaveHeaderResult result) {
    switch (result) {
    case WaveHeaderResult::NotRiff:
        return L"Open(2) - OPEN_FAIL\r\n";
    case WaveHeaderResult::NotWaveFormat:
        return L"Open(3) - OPEN_FAIL\r\n";
    case WaveHeaderResult::NoDataChunk:
        return L"Open(4) - OPEN_FAIL\r\n";
    case WaveHeaderResult::EmptyData:
        return L"Open(5) - OPEN_FAIL\r\n";
    case WaveHeaderResult::Ok:
        break;
    }
    return nullptr;
}

} // namespace

CWaveSound::CWaveSound(CWaveOutApi& api)
    : m_api(api), m_pHeader(static_cast<WAVEHDR*>(std::calloc(1, sizeof(WAVEHDR)))) {}

CWaveSound::~CWaveSound() {
    // A click still playing at exit must not read freed samples.
    if (m_hWaveOut) {
        m_api.Reset(m_hWaveOut);
        if (m_pHeader)
            m_api.Unprepare(m_hWaveOut, m_pHeader);
        m_api.Close(m_hWaveOut);
    }
    std::free(m_pHeader);
    std::free(m_pData);
}

void CWaveSound::PlayClick() {
    if (m_bBusy) {
        Reset();
        return;
    }
    // A click that cannot be loaded is not opened: the device would play
    // the previous file's samples.
    if (Load(storage::kClickSound))
        Open();
}

void CWaveSound::Reset() {
    if (!m_bBusy)
        return;
    const MMRESULT result = m_api.Reset(m_hWaveOut);
    if (result != MMSYSERR_NOERROR) {
        NKDbgPrintfW(L"waveOutReset rslt %d \r\n", static_cast<int>(result));
        BecomeIdle();
    }
    // On success the done notification of the stopped buffer ends the click.
}

BOOL CWaveSound::FailLoad(HANDLE file, LPCWSTR message) {
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    NKDbgPrintfW(L"%s", message);
    return FALSE;
}

BOOL CWaveSound::Load(LPCWSTR path) {
    Reset();
    m_bBusy = true;
    m_bDone = false;

    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return FailLoad(file, L"Open(0) - OPEN_FAIL\r\n");
    uint8_t head[kWaveHeaderReadSize] = {};
    DWORD read = 0;
    if (!ReadFile(file, head, sizeof head, &read, nullptr))
        return FailLoad(file, L"Open(1) - OPEN_FAIL\r\n");
    WaveHeader header;
    const WaveHeaderResult checked = ParseWaveHeader(head, read, header);
    if (checked != WaveHeaderResult::Ok)
        return FailLoad(file, MessageFor(checked));

    // A file shorter than its data chunk says would play stale bytes; it
    // is refused before anything is allocated for it.
    LARGE_INTEGER fileSize{};
    if (!GetFileSizeEx(file, &fileSize) ||
        fileSize.QuadPart < static_cast<LONGLONG>(header.dataOffset) + header.dataSize)
        return FailLoad(file, L"Open(7) - OPEN_FAIL\r\n");
    void* grown = std::realloc(m_pData, header.dataSize);
    if (!grown) {
        NKDbgPrintfW(L"ReallocBuffer false");
        return FailLoad(file, L"Open(6) - OPEN_FAIL\r\n");
    }
    m_pData = static_cast<uint8_t*>(grown);
    m_dwDataSize = 0;
    DWORD got = 0;
    if (SetFilePointer(file, static_cast<LONG>(header.dataOffset), nullptr, FILE_BEGIN) ==
            INVALID_SET_FILE_POINTER ||
        !ReadFile(file, m_pData, header.dataSize, &got, nullptr) || got != header.dataSize)
        return FailLoad(file, L"Open(7) - OPEN_FAIL\r\n");
    CloseHandle(file);

    m_dwDataSize = header.dataSize;
    m_wFormatTag = header.formatTag;
    m_wChannels = header.channels;
    m_dwSamplesPerSec = header.samplesPerSecond;
    m_dwAvgBytesPerSec = header.averageBytesPerSecond;
    m_wBlockAlign = header.blockAlign;
    m_wBitsPerSample = header.bitsPerSample;
    return TRUE;
}

BOOL CWaveSound::Open() {
    m_format.wFormatTag = m_wFormatTag;
    m_format.nChannels = m_wChannels;
    m_format.nSamplesPerSec = m_dwSamplesPerSec;
    m_format.nAvgBytesPerSec = m_dwAvgBytesPerSec;
    m_format.nBlockAlign = m_wBlockAlign;
    m_format.wBitsPerSample = m_wBitsPerSample;
    m_format.cbSize = 0;
    // A TrueSpeech device would be opened without notifications, so the
    // click could never finish; such a file is a failure like any other the
    // player cannot play, and the next click resets it.
    if (m_wFormatTag == kTrueSpeechFormat) {
        NKDbgPrintfW(L"Play() - OPEN_FAIL\r\n");
        return FALSE;
    }
    HWND callback = m_hwndCallback;
    if (!callback) {
        CWnd* main = AfxGetMainWnd();
        callback = main ? main->GetSafeHwnd() : nullptr;
    }
    m_hWaveOut = nullptr;
    const MMRESULT result =
        m_api.Open(&m_hWaveOut, &m_format, reinterpret_cast<DWORD_PTR>(callback),
                   CALLBACK_WINDOW | WAVE_ALLOWSYNC);
    if (result != MMSYSERR_NOERROR) {
        m_hWaveOut = nullptr;
        NKDbgPrintfW(L"Play() - OPEN_FAIL %d \r\n", static_cast<int>(result));
        return FALSE;
    }
    return TRUE;
}

LRESULT CWaveSound::OnWomOpen(WPARAM, LPARAM) {
    if (!m_hWaveOut || !m_pHeader)
        return 1;
    *m_pHeader = WAVEHDR{};
    m_pHeader->lpData = reinterpret_cast<LPSTR>(m_pData);
    m_pHeader->dwBufferLength = m_dwDataSize;
    m_pHeader->dwFlags = WHDR_DONE;
    m_pHeader->dwLoops = 1;
    MMRESULT result = m_api.Prepare(m_hWaveOut, m_pHeader);
    if (result == MMSYSERR_NOERROR) {
        result = m_api.Write(m_hWaveOut, m_pHeader);
        if (result != MMSYSERR_NOERROR)
            m_api.Unprepare(m_hWaveOut, m_pHeader);
    }
    if (result != MMSYSERR_NOERROR) {
        // Without a queued buffer no done notification would come and the
        // player would stay busy for good.
        NKDbgPrintfW(L"waveOutWrite rslt %d \r\n", static_cast<int>(result));
        CloseDevice();
        BecomeIdle();
        return 1;
    }
    m_bDone = false;
    m_bBusy = true;
    return 1;
}

LRESULT CWaveSound::OnWomDone(WPARAM, LPARAM) {
    if (m_hWaveOut) {
        const MMRESULT result = m_api.Unprepare(m_hWaveOut, m_pHeader);
        if (result != MMSYSERR_NOERROR)
            NKDbgPrintfW(L"waveOutUnprepareHeader rslt %d \r\n", static_cast<int>(result));
        CloseDevice();
    }
    BecomeIdle();
    return 1;
}

LRESULT CWaveSound::OnWomClose(WPARAM, LPARAM) {
    BecomeIdle();
    return 1;
}

void CWaveSound::CloseDevice() {
    const MMRESULT result = m_api.Close(m_hWaveOut);
    if (result != MMSYSERR_NOERROR)
        NKDbgPrintfW(L"waveOutClose rslt %d \r\n", static_cast<int>(result));
    m_hWaveOut = nullptr;
}

void CWaveSound::BecomeIdle() {
    m_bBusy = false;
    m_bDone = true;
}

bool RouteWaveOutNotification(CWaveSound& sound, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case MM_WOM_OPEN:
        sound.OnWomOpen(wParam, lParam);
        return true;
    case MM_WOM_CLOSE:
        sound.OnWomClose(wParam, lParam);
        return true;
    case MM_WOM_DONE:
        sound.OnWomDone(wParam, lParam);
        return true;
    default:
        return false;
    }
}
