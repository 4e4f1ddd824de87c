// The media library's cost over the engine it drives, in one run:
//
//   media library play / engine open and play
//       Play(path) of the library until its play-started notice, against
//       the same file opened and started on an engine of its own through
//       the manager directly (close, video window, open, the service
//       report, select, play): the ratio of the medians per file.
//   seek, stop
//       the library's own time per call next to the engine's time inside
//       Execute meanwhile.
//
//   avplay_bench [--files N]     (default 1000)
#include "avplay/cipl_manager.h"
#include "avplay/media_ctrl_dlg.h"
#include "ciplsim/ciplsim_control.h"
#include "media_files.h"

#include "testing/timing.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kOwnerClass[] = L"AvplayBenchOwner";
constexpr DWORD kStartLimitMs = 10000;

int g_started = 0;

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == avplay::CIPL_MPL_PlayStartedNotify) {
        ++g_started;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The clock in microseconds, the unit of the figures printed.
double Now() {
    return 1000.0 * test_support::NowMs();
}

// Handles this thread's messages until done() holds; false after the limit.
template <typename Done> bool PumpUntil(Done done) {
    const DWORD begin = GetTickCount();
    while (!done()) {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&msg);
            continue;
        }
        if (GetTickCount() - begin > kStartLimitMs)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

// An engine of its own, driven through its manager as the library drives
// its engine, without the library.
class DirectEngine {
  public:
    ~DirectEngine() {
        if (m_manager != nullptr) {
            m_manager->Shutdown(0, 0);
            m_manager->Release();
        }
        if (m_serviceFound != nullptr)
            CloseHandle(m_serviceFound);
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }

    bool Start(HWND videoWindow) {
        m_videoWindow = videoWindow;
        HMODULE module = GetModuleHandleW(kCiplEngineFileName);
        auto factory = module != nullptr
                           ? reinterpret_cast<CoCreateCiplManagerFn>(
                                 reinterpret_cast<void*>(GetProcAddress(module, kCiplFactoryName)))
                           : nullptr;
        m_serviceFound = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        // A reference of its own: the library frees the engine when it goes.
        m_module = LoadLibraryW(kCiplEngineFileName);
        if (factory == nullptr || m_serviceFound == nullptr || m_module == nullptr ||
            FAILED(factory(CLSID_CiplManager, nullptr, 0, IID_ICiplManager,
                           reinterpret_cast<void**>(&m_manager))))
            return false;
        m_manager->SetEventCallback(this, &DirectEngine::OnEvent);
        m_manager->SetEscapeChar(0, kCiplEscapeChar);
        return SUCCEEDED(m_manager->OpenSession(1, L"0", 0)) &&
               SUCCEEDED(m_manager->Execute(L"0", L"select session 0", nullptr, 0, nullptr));
    }

    // Opens and starts path; true when it plays.
    bool OpenAndPlay(const std::wstring& path) {
        ResetEvent(m_serviceFound);
        Run(L"close");
        const int32_t window[3] = {0, HandleToLong(m_videoWindow), 0};
        m_manager->SetSessionParam(nullptr, kCiplParamVideoWindow, window);
        std::vector<wchar_t> reply(4096);
        int32_t flag = 0;
        const std::wstring open = L"open file \"" + path + L"\"";
        if (FAILED(m_manager->Execute(nullptr, open.c_str(), reply.data(), 4096, &flag)) ||
            flag != 0)
            return false;
        if (WaitForSingleObject(m_serviceFound, kStartLimitMs) != WAIT_OBJECT_0)
            return false;
        Run(L"stop");
        Run(L"select service 0");
        return SUCCEEDED(Run(L"play"));
    }

  private:
    HRESULT Run(const wchar_t* command) {
        return m_manager->Execute(nullptr, command, nullptr, 0, nullptr);
    }

    static void __stdcall OnEvent(void* context, int32_t, void*, void*, const wchar_t*,
                                  const wchar_t* name, const wchar_t*) {
        if (name != nullptr && wcscmp(name, L"CIPL_PGD_ServiceAdd") == 0)
            SetEvent(static_cast<DirectEngine*>(context)->m_serviceFound);
    }

    HMODULE m_module = nullptr;
    ICiplManager* m_manager = nullptr;
    HANDLE m_serviceFound = nullptr;
    HWND m_videoWindow = nullptr;
};

class EngineClock {
  public:
    bool Load() {
        HMODULE engine = GetModuleHandleW(kCiplEngineFileName);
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

struct Totals {
    const char* name;
    int count = 0;
    double callMicroseconds = 0;
    double engineMicroseconds = 0;
};

// Runs one library call, adding its time and the engine's part of it.
template <typename Call> void Measure(Totals& totals, const EngineClock& engine, Call call) {
    const double engineBefore = engine.Microseconds();
    const double start = Now();
    call();
    totals.callMicroseconds += Now() - start;
    totals.engineMicroseconds += engine.Microseconds() - engineBefore;
    ++totals.count;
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
    EngineClock engineClock;
    DirectEngine direct;
    if (dialog == nullptr || !engineClock.Load() || !direct.Start(owner)) {
        std::fprintf(stderr, "the library or its engine did not start\n");
        return 1;
    }

    std::vector<double> libraryPlays;
    std::vector<double> enginePlays;
    Totals seek = {"seek"};
    Totals stop = {"stop"};
    int failures = 0;
    for (const std::wstring& path : paths) {
        // The library: from the call to its play-started notice. The engine
        // reports the service twice; the second start is not timed.
        const int started = g_started;
        double start = Now();
        const bool opened = media->Play(path.c_str());
        if (!opened || !PumpUntil([&] { return g_started > started; })) {
            ++failures;
            continue;
        }
        libraryPlays.push_back(Now() - start);
        PumpUntil([&] { return g_started > started + 1; });
        Measure(seek, engineClock, [&] { media->SeekFile(1); });
        Measure(stop, engineClock, [&] { media->Stop(); });

        start = Now();
        if (!direct.OpenAndPlay(path)) {
            ++failures;
            continue;
        }
        enginePlays.push_back(Now() - start);
    }
    delete media;
    DestroyWindow(owner);
    testmedia::RemoveFolder(folder);

    const double library = test_support::Median(libraryPlays);
    const double engine = test_support::Median(enginePlays);
    std::printf("%d files, medians in microseconds per file\n", files);
    std::printf("media library play / engine open and play: %.2f (%.1f / %.1f)\n",
                engine > 0 ? library / engine : 0.0, library, engine);
    std::printf("%-6s %6s %14s %14s %8s\n", "op", "count", "library own", "engine", "ratio");
    Print(seek);
    Print(stop);
    if (failures > 0)
        std::printf("%d files did not start\n", failures);
    return failures == 0 ? 0 : 1;
}
