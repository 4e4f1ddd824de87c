// Plays, seeks and stops short files through the media library and the
// simulated engine, and prints per operation the library's own time next
// to the engine's, and their ratio, so later changes can be compared.
//
//   avplay_bench [--files N]     (default 1000)
//
// The library's own time of an operation is the time spent in its calls
// (and in handling the engine's events on the dialog, for "play") less the
// time the engine spent inside Execute meanwhile.
#include "avplay/media_ctrl_dlg.h"
#include "ciplsim/ciplsim_control.h"
#include "media_files.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kOwnerClass[] = L"AvplayBenchOwner";

int g_started = 0;

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == avplay::CIPL_MPL_PlayStartedNotify) {
        ++g_started;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

double Now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

struct Totals {
    const char* name;
    int count = 0;
    double callMicroseconds = 0;
    double engineMicroseconds = 0;
};

class EngineClock {
  public:
    bool Load() {
        HMODULE engine = GetModuleHandleW(L"CiplMgr.dll");
        if (engine == nullptr)
            return false;
        m_stat = reinterpret_cast<CiplSimStatFn>(
            reinterpret_cast<void*>(GetProcAddress(engine, kCiplSimStatName)));
        return m_stat != nullptr;
    }
    double Microseconds() const { return static_cast<double>(m_stat(L"execute_us")); }

  private:
    CiplSimStatFn m_stat = nullptr;
};

// Runs one library call, adding its time and the engine's part of it.
template <typename Call> void Measure(Totals& totals, const EngineClock& engine, Call call) {
    const double engineBefore = engine.Microseconds();
    const double start = Now();
    call();
    totals.callMicroseconds += Now() - start;
    totals.engineMicroseconds += engine.Microseconds() - engineBefore;
}

// Handles messages until the play-started notice; the dialog's messages
// (the engine's events) count as the library's time.
bool WaitForStart(HWND dialog, Totals& totals, const EngineClock& engine, int started) {
    const DWORD begin = GetTickCount();
    while (g_started <= started) {
        MSG msg;
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (GetTickCount() - begin > 10000)
                return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
            continue;
        }
        if (msg.hwnd == dialog)
            Measure(totals, engine, [&] { DispatchMessageW(&msg); });
        else
            DispatchMessageW(&msg);
    }
    return true;
}

void Print(const Totals& totals) {
    if (totals.count == 0)
        return;
    const double own = (totals.callMicroseconds - totals.engineMicroseconds) / totals.count;
    const double engine = totals.engineMicroseconds / totals.count;
    std::printf("%-6s %6d %14.1f %14.1f %8.2f\n", totals.name, totals.count, own, engine,
                engine > 0 ? own / engine : 0.0);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    int files = 1000;
    for (int i = 1; i + 1 < argc; ++i) {
        if (wcscmp(argv[i], L"--files") == 0)
            files = _wtoi(argv[i + 1]);
    }
    if (files <= 0) {
        std::fprintf(stderr, "usage: avplay_bench [--files N]\n");
        return 2;
    }

    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = OwnerProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kOwnerClass;
    RegisterClassW(&windowClass);
    HWND owner = CreateWindowExW(0, kOwnerClass, L"avplay bench", WS_POPUP, 0, 0, 1, 1, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    if (owner == nullptr) {
        std::fprintf(stderr, "no owner window\n");
        return 1;
    }

    const std::wstring folder = testmedia::MakeTempFolder(L"avplay_bench");
    std::vector<std::wstring> paths;
    const std::vector<uint8_t> clip = testmedia::WaveBytes(2000);
    for (int i = 0; i < files; ++i) {
        paths.push_back(folder + L"clip" + std::to_wstring(i) + L".wav");
        if (!testmedia::WriteBytes(paths.back(), clip)) {
            std::fprintf(stderr, "cannot write the clips\n");
            return 1;
        }
    }

    CMediaCtrlDlg* media = new CMediaCtrlDlg();
    IMediaCtrlDialog* dialogInterface = nullptr;
    media->QueryInterface(IID_IMediaCtrlDialog, reinterpret_cast<void**>(&dialogInterface));
    dialogInterface->Launch(owner);
    HWND dialog = dialogInterface->GetHwnd();
    dialogInterface->Release();
    EngineClock engine;
    if (dialog == nullptr || !engine.Load()) {
        std::fprintf(stderr, "the library or its engine did not start\n");
        return 1;
    }

    Totals play = {"play"};
    Totals seek = {"seek"};
    Totals stop = {"stop"};
    int failures = 0;
    for (const std::wstring& path : paths) {
        const int started = g_started;
        bool opened = false;
        Measure(play, engine, [&] { opened = media->Play(path.c_str()); });
        if (!opened || !WaitForStart(dialog, play, engine, started)) {
            ++failures;
            continue;
        }
        ++play.count;
        Measure(seek, engine, [&] { media->SeekFile(1); });
        ++seek.count;
        Measure(stop, engine, [&] { media->Stop(); });
        ++stop.count;
    }
    delete media;
    DestroyWindow(owner);
    testmedia::RemoveFolder(folder);

    std::printf("%d files, times in microseconds per operation\n", files);
    std::printf("%-6s %6s %14s %14s %8s\n", "op", "count", "library own", "engine", "ratio");
    Print(play);
    Print(seek);
    Print(stop);
    if (failures > 0)
        std::printf("%d files did not start\n", failures);
    return failures == 0 ? 0 : 1;
}
