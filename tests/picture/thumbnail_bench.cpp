// Benchmark: one page of thumbnails (the first eight sample pictures of
// the holiday folder) through the controller's picture service, as the
// photo viewer gets them (one request at a time from a request thread,
// each answer's surface opened and copied into a surface of this process),
// against decoding the same files here with the imaging layer, as the
// controller does, and copying each the same way. The ratio shows what the
// requests, the worker threads, the two sends of each answer and the
// shared surfaces cost; it is printed, never asserted.
//
// Usage: thumbnail_bench [rounds]   (default 5; the best round of each)
#include "unit_run.h"

#include "picture/picture_fit.h"
#include "picture/picture_render.h"
#include "picture_files.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/window_titles.h"

#include "testing/timing.h"
#include "testing/wait.h"

#include <ce/copy_data.h>
#include <ce/shared_surface.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

namespace to_controller = ipc::copydata_to_controller;
namespace to_gui = ipc::copydata_to_gui;
using test_support::NowMs;

constexpr DWORD kLimitMs = 30000;
const wchar_t kDebugLog[] = L"D:\\TEMP\\thumbnail_bench.log";
const wchar_t kHoliday[] = L"D:\\SDMMC DISK\\Pictures\\Holiday\\";
const wchar_t* const kPage[] = {L"Beach.jpg",   L"Boats.png",      L"Cliffs.jpg", L"Dunes.jpg",
                                L"Harbour.jpg", L"Lighthouse.jpg", L"Pier.jpg",   L"Shells.gif"};

// Where every thumbnail lands, as in the viewer's own surface of a cell.
class CellSurface {
  public:
    CellSurface() {
        HDC screen = GetDC(nullptr);
        m_dc = CreateCompatibleDC(screen);
        m_bitmap =
            CreateCompatibleBitmap(screen, picture::kThumbnailWidth, picture::kThumbnailHeight);
        ReleaseDC(nullptr, screen);
        m_old = SelectObject(m_dc, m_bitmap);
    }
    ~CellSurface() {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    bool CopyFrom(HDC source) {
        return BitBlt(m_dc, 0, 0, picture::kThumbnailWidth, picture::kThumbnailHeight, source, 0, 0,
                      SRCCOPY) != 0;
    }

  private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
};

// The stand-in viewer: its window "PHOTO_WINDOW" opens each thumbnail
// answer's surface inside the handler and copies it.
class StandInViewer {
  public:
    StandInViewer() {
        m_controllerToGui = RegisterWindowMessageW(ipc::message_name::CONTROLLER_TO_GUI_MSG);
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"ThumbnailBenchViewer";
        RegisterClassW(&windowClass);
        m_hwnd = CreateWindowExW(0, windowClass.lpszClassName, ipc::title::PHOTO, WS_POPUP, 0, 0,
                                 10, 10, nullptr, nullptr, windowClass.hInstance, this);
    }
    ~StandInViewer() {
        if (m_hwnd != nullptr)
            DestroyWindow(m_hwnd);
    }
    HWND Handle() const { return m_hwnd; }
    int Answers() const { return m_answers; }
    bool Initialised() const { return m_initialised; }
    int Failures() const { return m_failures; }

  private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<StandInViewer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self != nullptr && message == WM_COPYDATA && wParam == self->m_controllerToGui) {
            self->OnCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
            return TRUE;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    void OnCopyData(const COPYDATASTRUCT& data) {
        if (data.dwData == to_gui::PHOTO_INITIALIZE)
            m_initialised = true;
        if (data.dwData != to_gui::CONTROLLER_2_PHOTO_GUI_THUMBNAIL || data.cbData < 8)
            return;
        uint32_t token = 0;
        std::memcpy(&token, static_cast<const uint8_t*>(data.lpData) + 4, sizeof token);
        ce::SharedSurfaceView answer;
        if (!answer.Open(token) || !m_cell.CopyFrom(answer.GetDC()))
            ++m_failures;
        ++m_answers;
    }

    HWND m_hwnd = nullptr;
    UINT m_controllerToGui = 0;
    CellSurface m_cell;
    int m_answers = 0;
    int m_failures = 0;
    bool m_initialised = false;
};

// One page through the controller: each request sent from a thread of its
// own, the next once the previous answer came.
double ServicePage(StandInViewer& viewer, HWND controller, UINT guiToController) {
    const double start = NowMs();
    for (const wchar_t* name : kPage) {
        const std::wstring path = std::wstring(kHoliday) + name;
        const int answers = viewer.Answers();
        std::atomic<bool> sent{false};
        std::thread requester([&] {
            ce::SendCopyData(controller, guiToController, to_controller::PHOTO_GUI_GET_THUMBNAIL,
                             path.data(), static_cast<DWORD>(path.size() * sizeof(wchar_t)),
                             kLimitMs);
            sent = true;
        });
        const bool answered =
            test_support::WaitFor([&] { return sent && viewer.Answers() > answers; }, kLimitMs);
        requester.join();
        if (!answered)
            return -1;
    }
    return NowMs() - start;
}

// The same page decoded and copied here.
double DirectPage() {
    CellSurface cell;
    const double start = NowMs();
    for (const wchar_t* name : kPage) {
        ce::SharedSurface surface;
        if (!picture::RenderPicture(std::wstring(kHoliday) + name, picture::ThumbnailRequest(0),
                                    surface) ||
            !cell.CopyFrom(surface.GetDC()))
            return -1;
    }
    return NowMs() - start;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    ce_test::ComThread com;
    if (!com.Ok()) {
        std::fprintf(stderr, "thumbnail_bench: COM does not start\n");
        return 1;
    }
    system_test::EmptyDataStorage();
    StandInViewer viewer;
    system_test::UnitRun unit(kDebugLog);
    if (viewer.Handle() == nullptr || !unit.Start()) {
        std::fprintf(stderr, "thumbnail_bench: the unit does not start\n");
        return 1;
    }
    HWND controller = test_support::WaitForWindow(ipc::title::CONTROLLER, kLimitMs);
    const UINT guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
    // The viewer reports in, so that the controller knows its window.
    if (controller == nullptr ||
        !test_support::WaitFor(
            [&] {
                PostMessageW(controller, guiToController, ipc::gui_to_controller::PHOTO_GUI_INIT,
                             0);
                return test_support::WaitFor([&] { return viewer.Initialised(); }, 2000);
            },
            kLimitMs)) {
        std::fprintf(stderr, "thumbnail_bench: the controller never answered the viewer\n");
        return 1;
    }

    double service = 1e300;
    double direct = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const double page = ServicePage(viewer, controller, guiToController);
        const double here = DirectPage();
        if (page < 0 || here < 0) {
            std::fprintf(stderr, "thumbnail_bench: a thumbnail failed\n");
            return 1;
        }
        service = std::min(service, page);
        direct = std::min(direct, here);
    }
    std::printf("thumbnail_bench: one page of %zu thumbnails, best of %d rounds\n",
                sizeof kPage / sizeof kPage[0], rounds);
    std::printf("  through the controller's service: %8.1f ms\n", service);
    std::printf("  decoded here with the imaging layer: %8.1f ms\n", direct);
    std::printf("  service / direct: %.2f\n", direct > 0 ? service / direct : 0.0);
    if (viewer.Failures() != 0)
        std::printf("  answers that did not open: %d\n", viewer.Failures());
    unit.End();
    system_test::EmptyDataStorage();
    return 0;
}
