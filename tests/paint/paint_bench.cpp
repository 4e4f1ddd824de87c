// Benchmark: a full repaint of each program's screen against one 800x480
// BitBlt between two surfaces of the screen's kind, in one run.
//
// Each program runs on its own from the device image, with a window
// "CONTROLLER" of the benchmark in place of the controller, and is brought
// to the top of the screen. Its screen window is then invalidated from
// here, whole, and the benchmark waits until the program has painted it
// once, many times. Each program times its own paints (composition and
// the final copy, on the performance counter; ui/paint_timing.h) into a
// record shared with the benchmark, which also tells it that a paint is
// done. (Under Wine, RedrawWindow with RDW_UPDATENOW or UpdateWindow on a
// window of another process has it paint twice.) The BitBlt is timed again
// before each screen, so both figures of a ratio meet the same load of the
// machine. The round trip of a WM_NULL sent to the program is printed for
// comparison with what the system costs to deliver anything to it.
//
// The first row is the floor of every repaint: a window of this program,
// run again as a second process, whose paint is that one BitBlt. What it
// costs beyond the BitBlt is the system's invalidation, WM_PAINT,
// BeginPaint and EndPaint. The list view's page is repainted in this
// process, as every redraw of the list does it: composed in a surface of
// the list's size and copied out.
//
// The "own paint" column is a paint as the program timed it: what a paint
// costs the program apart from the system's delivery, invalidation and
// BeginPaint/EndPaint, against the same BitBlt.
//
// The ratios are printed, never asserted.
//
// Usage: paint_bench [repaints]   (default 50 a round, the fastest of 15 rounds)
//        paint_bench --window     (the floor's window, until it is closed)
#include "song_list.h"

#include "common/dmb_config.h"
#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/settings_record.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"
#include "receiver_registration.h"
#include "testing/files.h"
#include "testing/peer_window.h"
#include "testing/process.h"
#include "testing/timing.h"
#include "testing/wait.h"
#include "ui/mem_dc.h"
#include "ui/paint_timing.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace test_support;

constexpr int kRounds = 15;
constexpr int kWidth = 800, kHeight = 480;
constexpr wchar_t kFloorTitle[] = L"PAINT_BENCH_FLOOR";
constexpr UINT kFloorViewId = 65010;
// A first scan of the broadcast band takes a few seconds.
constexpr DWORD kScanLimitMs = 30000;

// The time one run of `once` takes in the fastest of the rounds, each
// round running it `count` times.
double FastestMs(int count, const std::function<void()>& once) {
    return test_support::FastestMs(kRounds,
                                   [&] {
                                       for (int i = 0; i < count; ++i)
                                           once();
                                       GdiFlush();
                                   }) /
           count;
}

// A program's screen as the benchmark starts and repaints it.
struct ProgramScreen {
    const char* name;
    const wchar_t* image;
    const wchar_t* arguments;
    const wchar_t* title;
    UINT viewId; // 0: the frame is the screen
    // What the program needs before its screen is what the user sees.
    enum class Needs { kNothing, kNavigation, kBroadcast, kPhotoCard } needs;
};

const ProgramScreen kScreens[] = {
    {"one BitBlt", nullptr, L"--window", kFloorTitle, kFloorViewId, ProgramScreen::Needs::kNothing},
    {"main menu", L"D:\\ResidentFlash\\System\\Hubdeck.exe", L"1", ipc::title::MAINSCREEN, 65008,
     ProgramScreen::Needs::kNothing},
    {"AV input", L"D:\\ResidentFlash\\System\\Telmo.exe", L"1", ipc::title::TELMO, 65010,
     ProgramScreen::Needs::kNothing},
    {"quick bar", L"D:\\ResidentFlash\\System\\Swiftbar.exe", L"1", ipc::title::SWIFTBAR, 0,
     ProgramScreen::Needs::kNavigation},
    {"popup", L"D:\\ResidentFlash\\System\\Popup.exe", L"7", ipc::title::POPUP, 65010,
     ProgramScreen::Needs::kNothing},
    {"music", L"D:\\ResidentFlash\\System\\Music.exe", L"1", ipc::title::MUSIC, 65011,
     ProgramScreen::Needs::kNothing},
    {"movie", L"D:\\ResidentFlash\\System\\Movie.exe", L"1", ipc::title::MOVIE, 65010,
     ProgramScreen::Needs::kNothing},
    {"photo", L"D:\\ResidentFlash\\System\\Lumipic.exe", L"1", ipc::title::PHOTO, 65010,
     ProgramScreen::Needs::kPhotoCard},
    {"DMB", L"D:\\ResidentFlash\\System\\DMB.exe", L"1", ipc::title::DMB, 65010,
     ProgramScreen::Needs::kBroadcast},
};

struct Result {
    const char* name;
    double repaintMs;  // from the invalidation until the program painted
    double ownPaintMs; // a paint as the program timed it; 0: not reported
    double paints;     // the program's paints a repaint
    // The same, each paint composing as after a change of an element; 0:
    // not measured.
    double changedRepaintMs;
    double changedOwnPaintMs;
    double roundTripMs;
    double blitMs; // the BitBlt timed just before
    SIZE size;
};

// One 800x480 BitBlt between two surfaces of the screen's kind.
class ScreenCopy {
  public:
    ScreenCopy() {
        CClientDC screenDc(nullptr);
        m_valid =
            m_to.Create(&screenDc, kWidth, kHeight) && m_from.Create(&screenDc, kWidth, kHeight);
        if (m_valid)
            m_from.FillSolidRect(0, 0, kWidth, kHeight, RGB(0x18, 0x21, 0x2B));
    }
    bool IsValid() const { return m_valid; }
    void Copy() { m_to.BitBlt(0, 0, kWidth, kHeight, &m_from, 0, 0, SRCCOPY); }
    double TimeMs(int count) {
        Copy();
        return FastestMs(count, [this] { Copy(); });
    }
    CUL2DMemDC* Target() { return &m_to; }
    CUL2DMemDC* Source() { return &m_from; }

  private:
    CUL2DMemDC m_to, m_from;
    bool m_valid = false;
};

// The floor's window: a frame with one child of the screen's size whose
// paint is one BitBlt of a prepared surface; until the frame is closed.
LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static ScreenCopy* copy = nullptr;
    switch (message) {
    case WM_CREATE:
        copy = static_cast<ScreenCopy*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (dc && copy) {
            CUL2DPaintTiming timing;
            BitBlt(dc, 0, 0, kWidth, kHeight, copy->Source()->GetSafeHdc(), 0, 0, SRCCOPY);
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_CLOSE:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

int RunFloorWindow() {
    ScreenCopy copy;
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = FloorProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"PaintBenchFloor";
    if (!copy.IsValid() || !RegisterClassW(&windowClass))
        return 1;
    HWND frame =
        CreateWindowExW(0, windowClass.lpszClassName, kFloorTitle, WS_POPUP | WS_VISIBLE, 0, 0,
                        kWidth, kHeight, nullptr, nullptr, windowClass.hInstance, &copy);
    HWND view = frame
                    ? CreateWindowExW(0, windowClass.lpszClassName, L"", WS_CHILD | WS_VISIBLE, 0,
                                      0, kWidth, kHeight, frame,
                                      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kFloorViewId)),
                                      windowClass.hInstance, &copy)
                    : nullptr;
    if (!view)
        return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}

// This program's own path, for the floor's window.
std::wstring OwnImage() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(path) : std::wstring();
}

UINT ControllerToGui() {
    return RegisterWindowMessageW(ipc::message_name::CONTROLLER_TO_GUI_MSG);
}

// The settings record as the controller sends it to a program, under the
// record's code: the DMB program's normal layout.
bool SendSettings(HWND frame, ULONG_PTR code) {
    ipc::SettingsRecord record;
    record.nDmbLayout = 0;
    record.nSystemVolume = 6;
    COPYDATASTRUCT copy = {code, sizeof record, &record};
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(frame, WM_COPYDATA, ControllerToGui(),
                               reinterpret_cast<LPARAM>(&copy), SMTO_NORMAL, kLimitMs,
                               &answer) != 0;
}

// The photo program lists the card after its settings and the
// controller's "ready"; its log says when the listing is on the screen.
const wchar_t kPhotoLog[] = L"\\TEMP\\paint_bench_photo.log";

bool PhotoCardListed(HWND frame) {
    if (!SendSettings(frame, ipc::copydata_to_gui::PHOTO_INITIALIZE) ||
        !PostMessageW(frame, ControllerToGui(),
                      ipc::controller_to_gui::CONTROLLER_2_PHOTO_GUI_READY, 0))
        return false;
    return WaitFor([] {
        return ReadFileText(kPhotoLog).find("PHOTO___ loading picture off") != std::string::npos;
    });
}

// The record a program started by the benchmark times its paints into.
class PaintTimingShare {
  public:
    PaintTimingShare() {
        m_name = L"HeadunitPaintTiming." + std::to_wstring(GetCurrentProcessId());
        m_mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                       sizeof(PaintTimingRecord), m_name.c_str());
        if (m_mapping)
            m_record = static_cast<volatile PaintTimingRecord*>(
                MapViewOfFile(m_mapping, FILE_MAP_WRITE, 0, 0, sizeof(PaintTimingRecord)));
    }
    ~PaintTimingShare() {
        if (m_record)
            UnmapViewOfFile(const_cast<PaintTimingRecord*>(m_record));
        if (m_mapping)
            CloseHandle(m_mapping);
    }
    PaintTimingShare(const PaintTimingShare&) = delete;
    PaintTimingShare& operator=(const PaintTimingShare&) = delete;

    // The name for the program's environment; empty without a record.
    const wchar_t* Name() const { return m_record ? m_name.c_str() : L""; }
    uint32_t Paints() const { return m_record ? m_record->paints : 0; }
    // Has every paint of the program compose as after an element changed.
    void SetChangeEachPaint(bool on) {
        if (m_record)
            m_record->changeEachPaint = on ? 1 : 0;
    }
    int64_t Ticks() const { return m_record ? m_record->ticks : 0; }
    double TicksToMs(int64_t ticks) const {
        return m_record && m_record->frequency > 0
                   ? 1000.0 * static_cast<double>(ticks) / static_cast<double>(m_record->frequency)
                   : 0.0;
    }

  private:
    std::wstring m_name;
    HANDLE m_mapping = nullptr;
    volatile PaintTimingRecord* m_record = nullptr;
};

// Repaints `count` times a round over the rounds; `repaintMs` gets the
// fastest round's time a repaint, `ownMs` the fastest round's time a paint
// as the program timed its paints, and `paints` the paints a repaint in
// that round (the program may paint more often than it is asked to; 0
// when it timed none).
void TimeRepaints(int count, const std::function<void()>& repaint, const PaintTimingShare& share,
                  double* repaintMs, double* ownMs, double* paints) {
    *repaintMs = 0;
    *ownMs = 0;
    *paints = 0;
    for (int round = 0; round < kRounds; ++round) {
        const uint32_t paintsBefore = share.Paints();
        const int64_t ticksBefore = share.Ticks();
        const double start = NowMs();
        for (int i = 0; i < count; ++i)
            repaint();
        GdiFlush();
        const double took = (NowMs() - start) / count;
        if (round == 0 || took < *repaintMs)
            *repaintMs = took;
        const uint32_t painted = share.Paints() - paintsBefore;
        if (painted == 0)
            continue;
        const double own = share.TicksToMs(share.Ticks() - ticksBefore) / painted;
        if (*ownMs == 0 || own < *ownMs) {
            *ownMs = own;
            *paints = static_cast<double>(painted) / count;
        }
    }
}

bool FileExists(const wchar_t* path) {
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

bool MeasureProgram(const ProgramScreen& screen, int repaints, ScreenCopy* copy, Result* out) {
    std::unique_ptr<PeerWindow> navigation;
    std::unique_ptr<receiver_standin::ScopedReceiverDriver> receiver;
    if (screen.needs == ProgramScreen::Needs::kNavigation) {
        navigation =
            std::make_unique<PeerWindow>(ipc::title::NAVIGATION, PeerWindow::Look::FullScreen);
        if (!navigation->BringToForeground())
            return false;
    }
    const wchar_t kChannels[] = L"\\DataStorage\\MyDmb.ch";
    if (screen.needs == ProgramScreen::Needs::kBroadcast) {
        receiver = std::make_unique<receiver_standin::ScopedReceiverDriver>();
        if (!receiver->registered())
            return false;
    }
    const std::wstring image = screen.image ? std::wstring(screen.image) : OwnImage();
    if (screen.needs == ProgramScreen::Needs::kPhotoCard) {
        DeleteFileW(kPhotoLog);
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", kPhotoLog);
    }
    PaintTimingShare timing;
    SetEnvironmentVariableW(kPaintTimingVariable, timing.Name());
    StartedProcess program(image.c_str(), screen.arguments);
    SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", nullptr);
    SetEnvironmentVariableW(kPaintTimingVariable, nullptr);
    if (!program.Started())
        return false;
    const HWND frame = WaitForWindow(screen.title);
    HWND window = frame;
    if (frame && screen.viewId != 0)
        WaitFor([&] { return (window = GetDlgItem(frame, screen.viewId)) != nullptr; });
    if (!frame || !window)
        return false;
    if (screen.needs == ProgramScreen::Needs::kBroadcast &&
        (!SendSettings(frame, ipc::copydata_to_gui::CONTROLLER_2_DMB_GUI_SETUP) ||
         !WaitFor([&] { return FileExists(kChannels); }, kScanLimitMs)))
        return false;
    if (screen.needs == ProgramScreen::Needs::kPhotoCard && !PhotoCardListed(frame))
        return false;
    if (screen.needs != ProgramScreen::Needs::kNavigation)
        SetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    if (!WaitUntilVisible(frame))
        return false;
    RECT client = {};
    GetClientRect(window, &client);
    out->size = SIZE{client.right, client.bottom};

    bool painted = true;
    auto repaint = [&] {
        const uint32_t before = timing.Paints();
        if (!InvalidateRect(window, nullptr, FALSE)) {
            painted = false;
            return;
        }
        const double limit = NowMs() + kLimitMs;
        while (painted && timing.Paints() == before) {
            painted = NowMs() < limit;
            SwitchToThread();
        }
    };
    auto roundTrip = [&] {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kLimitMs, &ignored);
    };
    for (int i = 0; i < 20 && painted; ++i)
        repaint();
    out->blitMs = copy->TimeMs(repaints);
    if (painted)
        TimeRepaints(repaints, repaint, timing, &out->repaintMs, &out->ownPaintMs, &out->paints);
    if (painted && screen.image) {
        double changedPaints = 0;
        timing.SetChangeEachPaint(true);
        TimeRepaints(repaints, repaint, timing, &out->changedRepaintMs, &out->changedOwnPaintMs,
                     &changedPaints);
        timing.SetChangeEachPaint(false);
    }
    out->roundTripMs = FastestMs(repaints, roundTrip);
    out->name = screen.name;
    PostMessageW(frame, WM_CLOSE, 0, 0);
    program.WaitForExit(kLimitMs);
    // A program that does not report its paints cannot be timed this way.
    return painted;
}

// The list view's page: composed in a surface of the list's size and
// copied to the screen surface, over the pages of the song list.
double MeasureListPage(CUL2DMemDC* screen, int repaints) {
    CUL2DImageTable& images = SongListImages();
    images.LoadImages();
    CUL2DItemList songs;
    FillSongs(songs, 200);
    CUL2DList list;
    LayOutSongList(list);
    list.SetImageTable(&images);
    list.m_pItemList = &songs;
    const int pages = list.GetPageCount();
    int page = 0;
    list.Redraw(screen);
    return FastestMs(repaints, [&] {
        list.SetTopIndex(list.GetPageTop(page++ % pages));
        list.Redraw(screen);
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && strcmp(argv[1], "--window") == 0)
        return RunFloorWindow();
    const int repaints = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    if (AddFontResourceExW(storage::kFontFile, FR_PRIVATE, nullptr) == 0)
        fprintf(stderr, "paint_bench: the unit's font is missing; a fallback font draws\n");
    PeerWindow controller(ipc::title::CONTROLLER);
    ScreenCopy copy;
    if (!controller.Handle() || !copy.IsValid()) {
        fprintf(stderr, "paint_bench: no CONTROLLER window or no 800x480 surface\n");
        return 1;
    }

    std::vector<Result> results;
    for (const ProgramScreen& program : kScreens) {
        Result result{};
        if (MeasureProgram(program, repaints, &copy, &result))
            results.push_back(result);
        else
            fprintf(stderr, "paint_bench: the %s screen could not be measured\n", program.name);
    }
    Result list{"list page", 0, 0, 0, 0, 0, 0, copy.TimeMs(repaints), SIZE{560, 360}};
    list.repaintMs = MeasureListPage(copy.Target(), repaints);
    list.ownPaintMs = list.repaintMs;
    list.paints = 1;
    results.push_back(list);

    // The floor is the first row; the list page is not a window's paint.
    const double floorMs = results.size() > 1 && strcmp(results.front().name, kScreens[0].name) == 0
                               ? results.front().repaintMs
                               : 0.0;
    printf("\n%-12s %9s %11s %13s %10s %8s %8s %12s %8s %7s\n", "screen", "size", "repaint",
           "(round trip)", "BitBlt", "ratio", "/ floor", "own paint", "ratio", "paints");
    for (const Result& r : results) {
        printf("%-12s %4ldx%-4ld %8.3f ms %10.3f ms %7.3f ms %8.2f", r.name, r.size.cx, r.size.cy,
               r.repaintMs, r.roundTripMs, r.blitMs, r.blitMs > 0 ? r.repaintMs / r.blitMs : 0.0);
        if (floorMs > 0 && &r != &results.back())
            printf(" %8.2f", r.repaintMs / floorMs);
        else
            printf(" %8s", "");
        if (r.ownPaintMs > 0)
            printf(" %9.3f ms %8.2f %7.2f", r.ownPaintMs,
                   r.blitMs > 0 ? r.ownPaintMs / r.blitMs : 0.0, r.paints);
        else
            printf(" %12s %8s", "n/a", "");
        printf("\n");
    }
    printf("\nafter a change (every paint composes the screen again, as after an element changed):"
           "\n%-12s %11s %8s %12s %8s\n",
           "screen", "repaint", "ratio", "own paint", "ratio");
    for (const Result& r : results) {
        if (r.changedRepaintMs <= 0 || r.blitMs <= 0)
            continue;
        printf("%-12s %8.3f ms %8.2f %9.3f ms %8.2f\n", r.name, r.changedRepaintMs,
               r.changedRepaintMs / r.blitMs, r.changedOwnPaintMs, r.changedOwnPaintMs / r.blitMs);
    }
    printf(
        "repaint: from invalidating the window until the program has painted it, nothing changed\n"
        "since its last paint; ratio: the\n"
        "repaint / one 800x480 BitBlt of the screen's kind; / floor: the repaint / the floor's;\n"
        "round trip: a WM_NULL sent to the program, for comparison;\n"
        "own paint: one paint as the program timed it (composition and the copy out), its\n"
        "ratio to the same BitBlt, and the paints the program made a repaint\n");
    return 0;
}
