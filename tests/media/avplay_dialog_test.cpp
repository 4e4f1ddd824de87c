// The media control object's construction, hidden dialog, start-up
// commands, factories, video rectangle and destruction, with the simulated
// engine.
#include "media_fixture.h"

#include "ce/video_key.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using namespace mediatest;
using namespace avplay;

namespace {

using AvplayDialog = MediaFixture;

// {12345678-0000-0000-0000-000000000001}
constexpr GUID kOtherGuid = {0x12345678, 0, 0, {0, 0, 0, 0, 0, 0, 0, 1}};

TEST_F(AvplayDialog, StartsUpWithTheEnginesCommandSequence) {
    LaunchMedia();
    ASSERT_NE(m_dialog, nullptr);
    EXPECT_FALSE(IsWindowVisible(m_dialog)) << "the dialog stays hidden";
    EXPECT_EQ(GetWindow(m_dialog, GW_OWNER), m_owner->Hwnd());
    const std::vector<std::wstring> expected = {
        L"SetEventCallback", L"SetEscapeChar 0 26", L"OpenSession 1 0 0", L"[0] select session 0",
        L"get ndevice",      L"show device 0",      L"set video 1",
    };
    EXPECT_EQ(EngineCommands(), expected);
    // The first position notice, (0, 0), was sent during start-up.
    EXPECT_EQ(NoticeLines(), std::vector<std::wstring>{L"notice 84042 0 0"});
    EXPECT_EQ(m_media->GetPlayState(), CIPL_STATE_NONE);
}

// The windows of this thread that were shown while a hook watched: each
// gets WM_SHOWWINDOW, or WM_WINDOWPOSCHANGED with SWP_SHOWWINDOW.
class ShownWindows {
  public:
    ShownWindows() {
        s_shown = &m_shown;
        m_hook = SetWindowsHookExW(WH_CALLWNDPROC, &OnMessage, nullptr, GetCurrentThreadId());
    }
    ~ShownWindows() {
        if (m_hook != nullptr)
            UnhookWindowsHookEx(m_hook);
        s_shown = nullptr;
    }
    bool Watching() const { return m_hook != nullptr; }
    bool Shown(HWND window) const {
        return std::find(m_shown.begin(), m_shown.end(), window) != m_shown.end();
    }

  private:
    static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && s_shown != nullptr) {
            const bool shows =
                (sent->message == WM_SHOWWINDOW && sent->wParam != FALSE) ||
                (sent->message == WM_WINDOWPOSCHANGED &&
                 (reinterpret_cast<const WINDOWPOS*>(sent->lParam)->flags & SWP_SHOWWINDOW) != 0);
            if (shows)
                s_shown->push_back(sent->hwnd);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::vector<HWND>* s_shown = nullptr;
    std::vector<HWND> m_shown;
    HHOOK m_hook = nullptr;
};

// The dialog is made hidden: it is not shown once to be hidden again.
TEST_F(AvplayDialog, TheDialogIsNeverShown) {
    ShownWindows shown;
    ASSERT_TRUE(shown.Watching());
    LaunchMedia();
    ASSERT_NE(m_dialog, nullptr);
    EXPECT_FALSE(shown.Shown(m_dialog));
    EXPECT_FALSE(IsWindowVisible(m_dialog));
    // The template's style but WS_VISIBLE (the system adds its own bits).
    constexpr LONG kTemplateStyle = static_cast<LONG>(WS_POPUP | WS_SYSMENU | DS_SHELLFONT);
    EXPECT_EQ(GetWindowLongW(m_dialog, GWL_STYLE) & kTemplateStyle, kTemplateStyle);
    EXPECT_EQ(GetWindowLongW(m_dialog, GWL_EXSTYLE) & WS_EX_APPWINDOW, WS_EX_APPWINDOW);
}

TEST_F(AvplayDialog, DestructionClosesEverySessionBeforeTheEngineStops) {
    LaunchMedia();
    PlayAndWaitForStart(Write(L"a.wav", testmedia::WaveBytes(60000)));
    ClearEngineLog();
    m_owner->ClearNotices();
    DestroyMedia();

    // The teardown closes the current source, ends engine session "0",
    // closes each other session's source, and only then stops the engine.
    std::vector<std::wstring> expected = {L"close", L"CloseSession 1 0"};
    expected.insert(expected.end(), kMediaSessionCount, L"close");
    expected.insert(expected.end(), {L"Shutdown 0 0", L"Shutdown 0 0", L"Release"});
    EXPECT_EQ(EngineCommands(), expected);
    EXPECT_EQ(EngineStat(L"engines"), 0);
    EXPECT_EQ(EngineStat(L"threads"), 0) << "no event can come any more";
    EXPECT_FALSE(IsWindow(m_dialog));
    PumpPending();
    for (const Notice& notice : m_owner->Notices()) {
        EXPECT_EQ(notice.message, CIPL_MPL_PositionNotify)
            << "only the closing position notices reach the owner";
    }
}

TEST_F(AvplayDialog, EventsBeforeTheDialogExistsAreLost) {
    m_media = new CMediaCtrlDlg();
    const int delivered = EngineStat(L"events");
    EngineControl(L"event 0|CIPL_MPL_CurrFileEOF");
    ASSERT_TRUE(PumpUntil([&] { return EngineStat(L"events") > delivered; }));
    IMediaCtrlDialog* dialog = nullptr;
    ASSERT_EQ(m_media->QueryInterface(IID_IMediaCtrlDialog, reinterpret_cast<void**>(&dialog)),
              S_OK);
    dialog->Launch(m_owner->Hwnd());
    dialog->Release();
    PumpPending();
    EXPECT_EQ(m_owner->Count(CIPL_MPL_CurrFileEOFNotify), 0);
    MSG msg;
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) << "nothing left in the queue";
}

TEST_F(AvplayDialog, DialogCancelEndsTheThreadsMessageLoop) {
    bool quit = false;
    std::thread ui([&] {
        OwnerWindow owner;
        CMediaCtrlDlg* media = new CMediaCtrlDlg();
        IMediaCtrlDialog* dialog = nullptr;
        media->QueryInterface(IID_IMediaCtrlDialog, reinterpret_cast<void**>(&dialog));
        dialog->Launch(owner.Hwnd());
        PostMessageW(dialog->GetHwnd(), WM_COMMAND, IDCANCEL, 0);
        dialog->Release();
        MSG msg;
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < 10000) {
            if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
                continue;
            }
            if (msg.message == WM_QUIT) {
                quit = true;
                break;
            }
            DispatchMessageW(&msg);
        }
        delete media;
    });
    ui.join();
    EXPECT_TRUE(quit);
}

TEST_F(AvplayDialog, FactoryServesItsOwnClassOnly) {
    void* out = nullptr;
    EXPECT_EQ(CoCreateCiplMediaDialog(kOtherGuid, nullptr, 0, IID_IMediaCtrlDialog, &out), E_FAIL);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(EngineStat(L"engines"), 0) << "nothing was created";

    ASSERT_EQ(
        CoCreateCiplMediaDialog(CLSID_CiplMediaDialog, nullptr, 0, IID_IMediaCtrlDialog, &out),
        S_OK);
    auto* dialog = static_cast<IMediaCtrlDialog*>(out);
    EXPECT_EQ(dialog->GetHwnd(), nullptr) << "ready to be launched";
    void* other = reinterpret_cast<void*>(1);
    EXPECT_EQ(dialog->QueryInterface(kOtherGuid, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(dialog->AddRef(), 2u);
    EXPECT_EQ(dialog->Release(), 1u) << "only the caller's reference is left";
    EXPECT_EQ(dialog->Release(), 0u);
    EXPECT_EQ(EngineStat(L"engines"), 0);
}

TEST_F(AvplayDialog, SimpleLaunchCreatesAndDestroysItsDialog) {
    const int before = EngineStat(L"engines");
    EXPECT_EQ(LaunchMediaCtrlSimpleAPIDlg(), TRUE);
    EXPECT_EQ(EngineStat(L"engines"), before);
    for (HWND hwnd : ThreadWindows()) {
        wchar_t name[16] = {};
        GetClassNameW(hwnd, name, 16);
        EXPECT_STRNE(name, L"#32770") << "a dialog is left";
    }
}

// The library's export table: the class's constructors and public members
// and the two factories, at their fixed ordinals, and nothing else.
TEST(AvplayExports, ExactlyTheClassAndTheFactoriesAtTheirOrdinals) {
    const char* const expected[] = {
        "_ZN13CMediaCtrlDlgC1Ei",
        "_ZN13CMediaCtrlDlgC1Ev",
        "CoCreateCiplMediaDialog",
        "_ZN13CMediaCtrlDlg12FastBackwardEv",
        "_ZN13CMediaCtrlDlg11FastForwardEv",
        "_ZN13CMediaCtrlDlg15GetAudioInfoStrEPw",
        "_ZN13CMediaCtrlDlg14GetMetaInfoStrEPwm",
        "_ZN13CMediaCtrlDlg12GetPlayStateEv",
        "_ZN13CMediaCtrlDlg15GetVideoInfoStrEPw",
        "LaunchMediaCtrlSimpleAPIDlg",
        "_ZN13CMediaCtrlDlg5PauseEv",
        "_ZN13CMediaCtrlDlg4PlayEPKw",
        "_ZN13CMediaCtrlDlg4PlayEv",
        "_ZN13CMediaCtrlDlg6ResumeEv",
        "_ZN13CMediaCtrlDlg8SeekFileEl",
        "_ZN13CMediaCtrlDlg5SetEQEi",
        "_ZN13CMediaCtrlDlg11SetSubtitleEb",
        "_ZN13CMediaCtrlDlg6SetVolEi",
        "_ZN13CMediaCtrlDlg4StopEv",
        "_ZN13CMediaCtrlDlg15StopCloseSourceEv",
        "_ZN13CMediaCtrlDlg17UpdateVideoWindowEP7tagRECT",
    };
    const HMODULE module = GetModuleHandleW(L"Avplay.dll");
    ASSERT_NE(module, nullptr);
    const auto* base = reinterpret_cast<const uint8_t*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    ASSERT_NE(entry.VirtualAddress, 0u);
    const auto* exports =
        reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
    EXPECT_EQ(exports->Base, 1u);
    ASSERT_EQ(exports->NumberOfFunctions, 21u);
    ASSERT_EQ(exports->NumberOfNames, 21u);
    const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    const auto* ordinals = reinterpret_cast<const WORD*>(base + exports->AddressOfNameOrdinals);
    std::vector<std::string> byOrdinal(21);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
        byOrdinal.at(ordinals[i]) = reinterpret_cast<const char*>(base + names[i]);
    for (int ordinal = 1; ordinal <= 21; ++ordinal) {
        EXPECT_EQ(byOrdinal[ordinal - 1], expected[ordinal - 1]) << "ordinal " << ordinal;
        // By name and by ordinal, the same function.
        EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(module, expected[ordinal - 1])),
                  reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal))))
            << "ordinal " << ordinal;
    }
}

TEST_F(AvplayDialog, VideoRectangleMovesOnlyOnANewSize) {
    LaunchMedia();
    RECT movie = {0, 0, 800, 360};
    EXPECT_EQ(m_media->UpdateVideoWindow(&movie), S_OK);
    ClearEngineLog();
    RECT moved = {0, 60, 800, 420};
    EXPECT_EQ(m_media->UpdateVideoWindow(&moved), S_OK);
    EXPECT_TRUE(EngineCommands().empty()) << "same size: nothing moves";
    RECT full = {0, 0, 800, 480};
    EXPECT_EQ(m_media->UpdateVideoWindow(&full), S_OK);
    EXPECT_EQ(EngineCommands(), std::vector<std::wstring>{L"setarray videorect 0 0 800 480"});

    // The engine keeps the rectangle for the next source.
    PlayAndWaitForStart(Write(L"a.avi", testmedia::AviBytes(10000, 320, 240)));
    EXPECT_EQ(EngineQuery(L"get videorect"), L"0 0 800 480");
}

TEST_F(AvplayDialog, TheNextSourceGetsTheSameVideoWindow) {
    LaunchMedia();
    RECT movie = {94, 73, 464, 333};
    m_media->UpdateVideoWindow(&movie);
    PlayAndWaitForStart(Write(L"a.avi", testmedia::AviBytes(10000, 320, 240)));
    auto videoWindow = [] {
        return static_cast<HWND>(LongToHandle(_wtoi(EngineQuery(L"get videowindow").c_str())));
    };
    const HWND first = videoWindow();
    ASSERT_TRUE(IsWindow(first));
    PlayAndWaitForStart(Write(L"b.avi", testmedia::AviBytes(10000, 320, 240)));
    EXPECT_EQ(videoWindow(), first);
    EXPECT_TRUE(IsWindow(first)) << "kept, not made again";
    RECT placed = {};
    ASSERT_TRUE(GetWindowRect(first, &placed));
    EXPECT_EQ(placed.right - placed.left, 370);
    EXPECT_EQ(placed.bottom - placed.top, 260);
}

// The picture is stretched over the whole video window, so a paused picture
// fills the window again after it is moved and made bigger (the movie's
// full screen): none of what the window showed before is kept.
TEST_F(AvplayDialog, APausedPictureFillsTheVideoWindowAfterItGrows) {
    LaunchMedia();
    RECT normal = {94, 73, 464, 333};
    m_media->UpdateVideoWindow(&normal);
    PlayAndWaitForStart(testmedia::FixturePath(L"halves.avi"));
    const HWND video =
        static_cast<HWND>(LongToHandle(_wtoi(EngineQuery(L"get videowindow").c_str())));
    auto windowPixel = [video](int x, int y) {
        HDC dc = GetDC(video);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(video, dc);
        return colour;
    };
    auto isRed = [](COLORREF c) { return GetRValue(c) > 200 && GetBValue(c) < 60; };
    // Red up to the middle (185 of 370), blue right of it.
    ASSERT_TRUE(PumpUntil([&] { return isRed(windowPixel(90, 100)); })) << "no picture";
    ASSERT_TRUE(m_media->Pause());
    PumpPending();

    RECT full = {0, 0, 800, 480};
    m_media->UpdateVideoWindow(&full);
    // Red up to 400 now: at 300 the picture as it was would be blue.
    EXPECT_TRUE(PumpUntil([&] { return isRed(windowPixel(300, 100)); }))
        << "the window shows what it showed before it grew";
}

// A full-screen window of the test in front of the video plane: grey, with
// the movie screen's video area in the key colour, and a grey popup over
// part of that area.
class ScreenInFront {
  public:
    static constexpr RECT kVideoArea = {94, 73, 464, 333};
    static constexpr RECT kPopup = {200, 150, 300, 250};

    ScreenInFront() {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = &ScreenInFront::Proc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"AvplayTestScreen";
        RegisterClassW(&windowClass);
        m_hwnd = CreateWindowExW(0, windowClass.lpszClassName, L"screen in front", WS_POPUP, 0, 0,
                                 800, 480, nullptr, nullptr, windowClass.hInstance, nullptr);
        ce::ShowVideoThroughKeyColour(m_hwnd);
        ShowWindow(m_hwnd, SW_SHOW);
        UpdateWindow(m_hwnd);
    }
    ~ScreenInFront() { DestroyWindow(m_hwnd); }
    HWND Hwnd() const { return m_hwnd; }

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_PAINT)
            return DefWindowProcW(hwnd, message, wParam, lParam);
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        const RECT whole = {0, 0, 800, 480};
        Fill(dc, whole, RGB(128, 128, 128));
        Fill(dc, kVideoArea, ce::kVideoKeyColour);
        Fill(dc, kPopup, RGB(128, 128, 128));
        EndPaint(hwnd, &paint);
        return 0;
    }
    static void Fill(HDC dc, const RECT& rect, COLORREF colour) {
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(dc, &rect, brush);
        DeleteObject(brush);
    }

    HWND m_hwnd = nullptr;
};

COLORREF ScreenPixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return colour;
}

bool IsGrey(COLORREF c) {
    return GetRValue(c) == 128 && GetGValue(c) == 128 && GetBValue(c) == 128;
}

// The video plane lies behind every window that is made after it, shows
// only where a window paints the key colour, and lets every tap through.
TEST_F(AvplayDialog, VideoShowsOnlyWhereTheScreenPaintsTheKeyColour) {
    LaunchMedia();
    ScreenInFront screen;
    RECT area = ScreenInFront::kVideoArea;
    m_media->UpdateVideoWindow(&area);
    EngineControl(L"resetstats");
    PlayAndWaitForStart(testmedia::FixturePath(L"colours.avi"));
    const HWND video =
        static_cast<HWND>(LongToHandle(_wtoi(EngineQuery(L"get videowindow").c_str())));
    EXPECT_TRUE(IsWindowVisible(video)) << "the video window is shown";

    // Half a second of red, then green: the frames show through the key
    // colour and change.
    const POINT inArea = {120, 100};
    ASSERT_TRUE(PumpUntil([&] {
        const COLORREF c = ScreenPixel(inArea.x, inArea.y);
        return GetRValue(c) > 200 && GetGValue(c) < 60;
    })) << "no red frame in the video area";
    ASSERT_TRUE(PumpUntil([&] {
        const COLORREF c = ScreenPixel(inArea.x, inArea.y);
        return GetGValue(c) > 200 && GetRValue(c) < 60;
    })) << "the frames do not change";
    EXPECT_GT(EngineStat(L"video_frames"), 1);
    EXPECT_TRUE(IsGrey(ScreenPixel(250, 200))) << "the popup over the area covers the video";
    EXPECT_TRUE(IsGrey(ScreenPixel(50, 50))) << "the video shows only at the key colour";

    // A tap on the video reaches the screen in front.
    const POINT centre = {120, 100};
    EXPECT_EQ(WindowFromPoint(centre), screen.Hwnd());
}

} // namespace
