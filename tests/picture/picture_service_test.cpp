// The controller's picture service across processes. This test is the
// photo viewer: its window "PHOTO_WINDOW" comes up after the controller
// and makes itself known with the start-up handshake, it asks the running
// Controller for thumbnails and a full picture from a request thread as
// the viewer does, and inside its WM_COPYDATA handler it opens each
// answer's surface by the token in bytes 4 to 7 and copies its pixels.
#include "picture_files.h"
#include "picture_samples.h"
#include "recording_window.h"
#include "testing/files.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/payloads.h"
#include "common/settings_record.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include <ce/copy_data.h>
#include <ce/process_start.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using picture::FitRect;
using picture_test::SurfaceShot;

constexpr wchar_t kController[] = L"D:\\ResidentFlash\\System\\Controller.exe";
constexpr DWORD kWaitMs = 20000;

struct Answer {
    uint32_t code = 0;
    std::wstring path; // 48: the path of the 47 right before it
    uint32_t token = 0;
    SurfaceShot shot;    // copied inside the handler
    bool requestPending; // the request's send had not returned yet
};

// The stand-in photo window: it records the controller's picture answers.
class StandInPhotoWindow {
  public:
    StandInPhotoWindow() {
        m_controllerToGui = RegisterWindowMessageW(ipc::message_name::CONTROLLER_TO_GUI_MSG);
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"StandInPhotoWindow";
        RegisterClassW(&windowClass);
        m_hwnd = CreateWindowExW(0, windowClass.lpszClassName, ipc::title::PHOTO, WS_POPUP, 0, 0,
                                 800, 480, nullptr, nullptr, windowClass.hInstance, this);
    }
    ~StandInPhotoWindow() {
        if (m_hwnd != nullptr)
            DestroyWindow(m_hwnd);
    }

    HWND hwnd() const { return m_hwnd; }
    const std::vector<Answer>& answers() const { return m_answers; }
    // The codes of every record that came, in order.
    const std::vector<uint32_t>& codes() const { return m_codes; }
    std::atomic<bool> requestPending{false};

  private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<StandInPhotoWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self != nullptr && message == WM_COPYDATA && wParam == self->m_controllerToGui) {
            self->OnCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
            return TRUE;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    void OnCopyData(const COPYDATASTRUCT& data) {
        namespace to_gui = ipc::copydata_to_gui;
        Answer answer;
        answer.code = static_cast<uint32_t>(data.dwData);
        m_codes.push_back(answer.code);
        answer.requestPending = requestPending;
        if (answer.code == to_gui::PHOTO_PREDRAW_THUMPNAILLIST_ITEM) {
            m_predrawPath.assign(static_cast<const wchar_t*>(data.lpData), data.cbData / 2);
            return;
        }
        const bool thumbnail = answer.code == to_gui::CONTROLLER_2_PHOTO_GUI_THUMBNAIL &&
                               data.cbData == sizeof(ipc::ThumbnailAnswer);
        const bool picture = answer.code == to_gui::CONTROLLER_2_PHOTO_GUI_PICTURE &&
                             data.cbData == sizeof(ipc::PictureAnswer);
        if (!thumbnail && !picture)
            return;
        std::memcpy(&answer.token, static_cast<const uint8_t*>(data.lpData) + 4, 4);
        answer.shot = picture_test::TakeShot(answer.token);
        if (thumbnail)
            answer.path = m_predrawPath;
        m_answers.push_back(std::move(answer));
    }

    HWND m_hwnd = nullptr;
    UINT m_controllerToGui = 0;
    std::wstring m_predrawPath;
    std::vector<Answer> m_answers;
    std::vector<uint32_t> m_codes;
};

class PictureServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_com.Ok());
        ASSERT_EQ(FindWindowW(nullptr, ipc::title::CONTROLLER), nullptr);
        ASSERT_EQ(FindWindowW(nullptr, ipc::title::PHOTO), nullptr);
        m_savedSettings = test_support::ReadFileBytes(storage::kConfigFile);
        m_guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
    }

    void TearDown() override {
        if (m_controller.info.hProcess != nullptr) {
            if (HWND frame = FindWindowW(nullptr, ipc::title::CONTROLLER))
                PostMessageW(frame, WM_CLOSE, 0, 0);
            // The controller's last sends to this window need it answering.
            test_support::PumpMessagesUntil(
                [this] {
                    return WaitForSingleObject(m_controller.info.hProcess, 0) == WAIT_OBJECT_0;
                },
                10000);
            if (WaitForSingleObject(m_controller.info.hProcess, 0) != WAIT_OBJECT_0)
                TerminateProcess(m_controller.info.hProcess, 1);
            CloseHandle(m_controller.info.hThread);
            CloseHandle(m_controller.info.hProcess);
        }
        if (m_savedSettings.empty())
            DeleteFileW(storage::kConfigFile);
        else
            test_support::WriteFileBytes(storage::kConfigFile, m_savedSettings);
    }

    void StartControllerWithRotation(int32_t rotation) {
        ipc::SettingsRecord record;
        record.nPhotoRotation = rotation;
        std::vector<uint8_t> bytes(sizeof(record));
        std::memcpy(bytes.data(), &record, sizeof(record));
        ASSERT_TRUE(test_support::WriteFileBytes(storage::kConfigFile, bytes));
        ce::StartOptions options;
        options.readyTimeoutMs = kWaitMs;
        options.readyWindowTitle = ipc::title::CONTROLLER;
        m_controller = ce::StartProgram(kController, nullptr, options);
        ASSERT_TRUE(m_controller.ready);
        m_frame = FindWindowW(nullptr, ipc::title::CONTROLLER);
        ASSERT_NE(m_frame, nullptr);
    }

    // The viewer comes up and sends its start-up code; the controller looks
    // the windows up again and sends it the settings record.
    void StartPhotoWindow() {
        m_photo = std::make_unique<StandInPhotoWindow>();
        ASSERT_NE(m_photo->hwnd(), nullptr);
        ASSERT_TRUE(
            PostMessageW(m_frame, m_guiToController, ipc::gui_to_controller::PHOTO_GUI_INIT, 0));
        ASSERT_TRUE(test_support::PumpMessagesUntil(
            [this] {
                const std::vector<uint32_t>& codes = m_photo->codes();
                return std::find(codes.begin(), codes.end(),
                                 ipc::copydata_to_gui::PHOTO_INITIALIZE) != codes.end();
            },
            kWaitMs));
    }

    // Sends a request from a thread of its own, as the viewer's request
    // threads do, answering the controller's sends meanwhile. Returns when
    // the send has returned.
    void Request(uint32_t code, const std::wstring& path) {
        std::atomic<bool> done{false};
        m_photo->requestPending = true;
        std::thread requester([&] {
            EXPECT_TRUE(ce::SendCopyData(m_frame, m_guiToController, code, path.data(),
                                         static_cast<DWORD>(path.size() * sizeof(wchar_t)),
                                         kWaitMs));
            m_photo->requestPending = false;
            done = true;
        });
        EXPECT_TRUE(test_support::PumpMessagesUntil([&] { return done.load(); }, kWaitMs + 5000));
        requester.join();
    }

    // The controller releases a surface right after its send returned.
    bool WaitUntilReleased(uint32_t token) {
        return test_support::PumpMessagesUntil(
            [token] { return !picture_test::TakeShot(token).opened; }, kWaitMs);
    }

    bool WaitForAnswers(size_t count) {
        return test_support::PumpMessagesUntil([&] { return m_photo->answers().size() >= count; },
                                               kWaitMs);
    }

    std::wstring Quadrants(const wchar_t* name, ce_test::PictureFormat format, int width,
                           int height) {
        const std::wstring path = m_folder.File(name);
        EXPECT_TRUE(ce_test::WriteQuadrants(path, format, width, height));
        return path;
    }

    ce_test::ComThread m_com;
    test_support::TempFolder m_folder{L"picture_service"};
    std::unique_ptr<StandInPhotoWindow> m_photo;
    std::vector<uint8_t> m_savedSettings;
    UINT m_guiToController = 0;
    ce::StartedProgram m_controller;
    HWND m_frame = nullptr;
};

TEST_F(PictureServiceTest, ThumbnailsAndAFullPictureReachThePhotoWindow) {
    const std::wstring portrait =
        Quadrants(L"portrait.jpg", ce_test::PictureFormat::Jpeg, 600, 800);
    const std::wstring small = Quadrants(L"small.png", ce_test::PictureFormat::Png, 64, 64);
    const std::wstring missing = m_folder.File(L"missing.bmp");
    ASSERT_NO_FATAL_FAILURE(StartControllerWithRotation(3));
    ASSERT_NO_FATAL_FAILURE(StartPhotoWindow());

    // Thumbnails: the requests return at once, the answers follow from the
    // controller's workers, each path right before its thumbnail.
    namespace to_controller = ipc::copydata_to_controller;
    for (const std::wstring& path : {portrait, small, missing}) {
        Request(to_controller::PHOTO_GUI_GET_THUMBNAIL, path);
        ASSERT_TRUE(WaitForAnswers(m_photo->answers().size() + 1))
            << std::string(path.begin(), path.end());
    }
    const std::vector<Answer>& thumbnails = m_photo->answers();
    ASSERT_EQ(thumbnails.size(), 3u);
    for (const Answer& answer : thumbnails) {
        SCOPED_TRACE(std::string(answer.path.begin(), answer.path.end()));
        EXPECT_EQ(answer.code, 48u);
        ASSERT_TRUE(answer.shot.opened) << "the token opens inside the handler";
        EXPECT_EQ(answer.shot.width, 129);
        EXPECT_EQ(answer.shot.height, 109);
        EXPECT_TRUE(WaitUntilReleased(answer.token)) << "the surface outlives its send";
    }
    EXPECT_EQ(thumbnails[0].path, portrait);
    // Rotation 3 turns the portrait picture a quarter: 129x96 against 81x109.
    EXPECT_EQ(thumbnails[0].shot.Bounds(picture_test::IsPicturePixel), (FitRect{0, 6, 129, 96}));
    EXPECT_TRUE(ce_test::Near(thumbnails[0].shot.At(4, 10), RGB(0, 255, 0), 48));
    EXPECT_EQ(thumbnails[1].path, small);
    EXPECT_EQ(thumbnails[1].shot.Bounds(picture_test::IsPicturePixel), (FitRect{32, 22, 64, 64}));
    EXPECT_EQ(thumbnails[1].shot.At(10, 10), RGB(0, 0, 0)) << "black around the picture";
    EXPECT_EQ(thumbnails[2].path, missing);
    EXPECT_TRUE(thumbnails[2].shot.AllAre(RGB(255, 0, 255)));

    // The full picture is answered while the request still waits, and is
    // not turned by rotation 3.
    Request(to_controller::PHOTO_GUI_GET_PICTURE, portrait);
    ASSERT_EQ(m_photo->answers().size(), 4u);
    const Answer& full = m_photo->answers()[3];
    EXPECT_EQ(full.code, 49u);
    EXPECT_TRUE(full.requestPending);
    ASSERT_TRUE(full.shot.opened);
    EXPECT_EQ(full.shot.width, 800);
    EXPECT_EQ(full.shot.height, 480);
    EXPECT_EQ(full.shot.Bounds(picture_test::IsPicturePixel), (FitRect{220, 0, 360, 480}));
    EXPECT_TRUE(ce_test::Near(full.shot.At(230, 10), RGB(255, 0, 0), 48));
    EXPECT_TRUE(WaitUntilReleased(full.token));
}

} // namespace
