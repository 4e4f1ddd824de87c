// The photo module against the fakes of its services and the launcher.
// The recorder opens every answer's surface while the answer is being
// sent, as the photo viewer does, and keeps its pixels.
#include "picture/photo_controller.h"

#include "picture_files.h"
#include "picture_samples.h"
#include "fake_services.h"
#include "testing/files.h"

#include "common/message_codes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace {

using controller::PeerWindow;
using picture::FitRect;
using picture_test::SurfaceShot;

constexpr UINT kGuiToController = 0xC123;
constexpr DWORD kWorkerLimitMs = 20000;

struct CopyRecord {
    uint32_t code = 0;
    std::vector<uint8_t> bytes;
    DWORD thread = 0;
    uint32_t token = 0;
    SurfaceShot shot; // answers only: the surface while it was being sent

    std::wstring Path() const {
        std::wstring path(bytes.size() / 2, L'\0');
        if (!path.empty())
            std::memcpy(&path[0], bytes.data(), path.size() * 2);
        return path;
    }
};

// The records to every window, each with the surface of an answer as it
// was while the answer was being sent.
class RecordingMessages : public fakes::FakeMessages {
  public:
    using FakeMessages::FakeMessages;

    void CopyToAll(uint32_t code, const void* data, uint32_t size) override {
        CopyRecord record;
        record.code = code;
        record.thread = GetCurrentThreadId();
        const auto* bytes = static_cast<const uint8_t*>(data);
        record.bytes.assign(bytes, bytes + size);
        const bool answer = (code == 48 && size == 250) || (code == 49 && size == 2500);
        if (answer) {
            std::memcpy(&record.token, bytes + 4, 4);
            record.shot = picture_test::TakeShot(record.token);
        }
        std::lock_guard<std::mutex> hold(m_mutex);
        m_copies.push_back(std::move(record));
    }

    std::vector<CopyRecord> Records() {
        std::lock_guard<std::mutex> hold(m_mutex);
        return m_copies;
    }

  private:
    std::mutex m_mutex;
    std::vector<CopyRecord> m_copies;
};

class CountingWindows : public fakes::FakeWindows {
  public:
    using FakeWindows::FakeWindows;
    void LookupAll() override {
        ++lookups;
        FakeWindows::LookupAll();
    }
    int lookups = 0;
};

class RecordingFiles : public fakes::FakeFiles {
  public:
    using FakeFiles::FakeFiles;
    bool RemoveFile(const std::wstring& path) override {
        deleted.push_back(path);
        return true;
    }
    std::vector<std::wstring> deleted;
};

// The photo module's services over a unit: the windows and the messages
// other than the records to every window write into the unit's calls.
struct RecordingPorts {
    explicit RecordingPorts(fakes::FakeUnit& unit) : windows(unit), messages(unit), files(unit) {}

    picture::PhotoServices Services() { return {windows, messages, store, files}; }
    std::vector<CopyRecord> Copies() { return messages.Records(); }
    int Writes() const { return static_cast<int>(storeCalls.size()); }

    CountingWindows windows;
    RecordingMessages messages;
    fakes::Calls storeCalls;
    fakes::FakeRecordStore store{storeCalls};
    RecordingFiles files;
};

class PhotoControllerTest : public ::testing::Test {
  protected:
    PhotoControllerTest() { photo.SetGuiToControllerMessage(kGuiToController); }

    void SetUp() override { ASSERT_TRUE(m_com.Ok()); }

    void Code(WPARAM code, LPARAM value = 0) { photo.Handle(kGuiToController, code, value); }

    void Copy(uint32_t code, const void* data, DWORD size, WPARAM channel = kGuiToController) {
        COPYDATASTRUCT record = {code, size, const_cast<void*>(data)};
        photo.Handle(WM_COPYDATA, channel, reinterpret_cast<LPARAM>(&record));
    }

    // A path as the viewer sends it: UTF-16 without terminator.
    void CopyPath(uint32_t code, const std::wstring& path) {
        Copy(code, path.data(), static_cast<DWORD>(path.size() * sizeof(wchar_t)));
    }

    std::wstring Quadrants(const wchar_t* name, ce_test::PictureFormat format, int width,
                           int height) {
        const std::wstring path = m_folder.File(name);
        EXPECT_TRUE(ce_test::WriteQuadrants(path, format, width, height));
        return path;
    }

    size_t IndexOf(const std::string& call) const {
        const auto& calls = ops.Calls();
        return static_cast<size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
    }

    ce_test::ComThread m_com;
    test_support::TempFolder m_folder{L"photo_controller"};
    fakes::FakeServices ops;
    ipc::SettingsRecord record;
    launcher::Global global{ops.Services(), record};
    RecordingPorts ports{ops};
    picture::PhotoController photo{record, global, ports.Services()};
};

TEST_F(PhotoControllerTest, StartUpSendsTheRecordShowsThePhotoAndClosesTheOthers) {
    for (PeerWindow id : {PeerWindow::kPhoto, PeerWindow::kMain, PeerWindow::kSetting,
                          PeerWindow::kMusic, PeerWindow::kMovie, PeerWindow::kPopup})
        ops.Running(id);
    record.nSlideTime = 7000;
    Code(ipc::gui_to_controller::PHOTO_GUI_INIT);

    EXPECT_EQ(ports.windows.lookups, 1) << "the windows are looked up again first";
    const std::vector<CopyRecord> copies = ports.Copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].code, 36u);
    ASSERT_EQ(copies[0].bytes.size(), sizeof(ipc::SettingsRecord));
    ipc::SettingsRecord sent;
    std::memcpy(&sent, copies[0].bytes.data(), sizeof(sent));
    EXPECT_EQ(sent.nSlideTime, 7000);

    const std::vector<std::string> inOrder = {"foreground PHOTO", "show PHOTO",
                                              "front PHOTO",      "hide MAIN",
                                              "hide SETTING",     "send PHOTO 43 0"};
    for (size_t i = 0; i < inOrder.size(); ++i) {
        ASSERT_LT(IndexOf(inOrder[i]), ops.Calls().size()) << inOrder[i];
        if (i > 0) {
            EXPECT_LT(IndexOf(inOrder[i - 1]), IndexOf(inOrder[i])) << inOrder[i];
        }
    }
    EXPECT_EQ(ops.Calls().back(), "send PHOTO 43 0");
    EXPECT_FALSE(ops.Cached(PeerWindow::kMusic));
    EXPECT_FALSE(ops.Cached(PeerWindow::kMovie));
    EXPECT_FALSE(ops.Cached(PeerWindow::kPopup));
    EXPECT_EQ(record.nCurrentScreen, ipc::kScreenPhoto);
}

TEST_F(PhotoControllerTest, LeavingGoesBackToTheNavigationOrTheMainMenu) {
    struct Case {
        const char* what;
        bool navigation;
        std::vector<std::string> calls;
        int32_t screenAfter;
    };
    const Case cases[] = {
        {"main menu",
         false,
         {"focus MAIN", "show MAIN", "timer 2 300000", "post PHOTO 86 0"},
         ipc::kScreenMainMenu},
        {"navigation",
         true,
         {"navi 1038", "raise NAVI", "foreground NAVI", "post PHOTO 86 0"},
         ipc::kScreenPhoto},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes::FakeServices unit;
        ipc::SettingsRecord settings;
        launcher::Global launcher{unit.Services(), settings};
        RecordingPorts unitPorts{unit};
        picture::PhotoController module{settings, launcher, unitPorts.Services()};
        module.SetGuiToControllerMessage(kGuiToController);
        unit.Running(PeerWindow::kPhoto);
        unit.Running(PeerWindow::kMain);
        if (c.navigation)
            unit.Running(PeerWindow::kNavi);
        settings.nCurrentScreen = ipc::kScreenPhoto;

        module.Handle(kGuiToController, ipc::gui_to_controller::PHOTO_GUI_CLOSE, 0);
        EXPECT_EQ(unit.Calls(), c.calls);
        EXPECT_EQ(settings.nCurrentScreen, c.screenAfter);
        EXPECT_FALSE(unit.Cached(PeerWindow::kPhoto));
    }
}

TEST_F(PhotoControllerTest, SettingsAreStoredAndTheResetIsToldButNotWritten) {
    namespace g2c = ipc::gui_to_controller;
    Code(g2c::PHOTO_SET_SLIDE_TIME, 10000);
    Code(g2c::PHOTO_SET_ROTATION, 2);
    Code(g2c::PHOTO_SET_FILENAME, 7);
    EXPECT_EQ(record.nSlideTime, 10000);
    EXPECT_EQ(record.nPhotoRotation, 2);
    EXPECT_EQ(record.bPhotoFileName, 1);
    Code(g2c::PHOTO_SET_FILENAME, 0);
    EXPECT_EQ(record.bPhotoFileName, 0);
    EXPECT_EQ(ports.Writes(), 4);
    EXPECT_TRUE(ports.Copies().empty());

    Code(g2c::PHOTO_GUI_RESET);
    EXPECT_EQ(record.nSlideTime, 5000);
    EXPECT_EQ(record.nPhotoRotation, 0);
    EXPECT_EQ(record.bPhotoFileName, 1);
    EXPECT_EQ(ports.Writes(), 4) << "the reset is not written";
    const std::vector<CopyRecord> copies = ports.Copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].code, 50u);
    EXPECT_EQ(copies[0].bytes.size(), sizeof(ipc::SettingsRecord));
}

TEST_F(PhotoControllerTest, SettingsFromAnySenderAreStoredInTheirRange) {
    namespace g2c = ipc::gui_to_controller;
    const struct Case {
        ipc::Code code;
        int32_t value;
        int32_t ipc::SettingsRecord::*field;
        int32_t stored;
    } cases[] = {
        {g2c::PHOTO_SET_SLIDE_TIME, 15000, &ipc::SettingsRecord::nSlideTime, 15000},
        {g2c::PHOTO_SET_SLIDE_TIME, 0, &ipc::SettingsRecord::nSlideTime, 5000},
        {g2c::PHOTO_SET_SLIDE_TIME, -1, &ipc::SettingsRecord::nSlideTime, 5000},
        {g2c::PHOTO_SET_SLIDE_TIME, 600000, &ipc::SettingsRecord::nSlideTime, 15000},
        {g2c::PHOTO_SET_ROTATION, 3, &ipc::SettingsRecord::nPhotoRotation, 3},
        {g2c::PHOTO_SET_ROTATION, 4, &ipc::SettingsRecord::nPhotoRotation, 3},
        {g2c::PHOTO_SET_ROTATION, -2, &ipc::SettingsRecord::nPhotoRotation, 0},
    };
    for (const Case& c : cases) {
        Code(c.code, c.value);
        EXPECT_EQ(record.*c.field, c.stored) << c.code << " with " << c.value;
    }
}

TEST_F(PhotoControllerTest, ThumbnailIsAnsweredFromAWorkerWithItsPathFirst) {
    const std::wstring path = Quadrants(L"portrait.png", ce_test::PictureFormat::Png, 600, 800);
    record.nPhotoRotation = 3;
    CopyPath(48, path);
    EXPECT_EQ(photo.RequestPath(), path);
    ASSERT_TRUE(photo.WaitForThumbnailWorkers(kWorkerLimitMs));

    const std::vector<CopyRecord> copies = ports.Copies();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].code, 47u);
    EXPECT_EQ(copies[0].bytes.size(), path.size() * 2) << "no terminator";
    EXPECT_EQ(copies[0].Path(), path);
    EXPECT_EQ(copies[1].code, 48u);
    EXPECT_NE(copies[1].thread, GetCurrentThreadId());
    EXPECT_EQ(copies[1].thread, copies[0].thread);

    const CopyRecord& answer = copies[1];
    ASSERT_EQ(answer.bytes.size(), 250u);
    for (size_t i = 0; i < answer.bytes.size(); ++i) {
        if (i < 4 || i >= 8) {
            ASSERT_EQ(answer.bytes[i], 0) << "byte " << i;
        }
    }
    ASSERT_TRUE(answer.shot.opened);
    EXPECT_EQ(answer.shot.width, 129);
    EXPECT_EQ(answer.shot.height, 109);
    // Auto-orientation turned the portrait picture.
    EXPECT_EQ(answer.shot.Bounds(picture_test::IsPicturePixel), (FitRect{0, 6, 129, 96}));
    EXPECT_EQ(answer.shot.At(3, 9), RGB(0, 255, 0));
    EXPECT_FALSE(picture_test::TakeShot(answer.token).opened) << "the surface outlived its send";
}

TEST_F(PhotoControllerTest, QuickRequestsAnswerEachPathFollowedByItsThumbnail) {
    std::set<std::wstring> requested;
    for (int i = 0; i < 8; ++i) {
        // Every other file is missing and answers magenta.
        const std::wstring name = L"p" + std::to_wstring(i) + L".bmp";
        const std::wstring path =
            i % 2 == 0 ? Quadrants(name.c_str(), ce_test::PictureFormat::Bmp, 200, 100 + 40 * i)
                       : m_folder.File(name);
        requested.insert(path);
        CopyPath(48, path);
    }
    ASSERT_TRUE(photo.WaitForThumbnailWorkers(kWorkerLimitMs));

    const std::vector<CopyRecord> copies = ports.Copies();
    ASSERT_EQ(copies.size(), 16u);
    std::set<std::wstring> answered;
    for (size_t i = 0; i < copies.size(); i += 2) {
        ASSERT_EQ(copies[i].code, 47u) << i;
        ASSERT_EQ(copies[i + 1].code, 48u) << i;
        EXPECT_EQ(copies[i].thread, copies[i + 1].thread) << "a pair from one worker";
        const std::wstring path = copies[i].Path();
        answered.insert(path);
        const bool missing = GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES;
        EXPECT_EQ(copies[i + 1].shot.AllAre(RGB(255, 0, 255)), missing)
            << std::string(path.begin(), path.end());
    }
    EXPECT_EQ(answered, requested);
}

TEST_F(PhotoControllerTest, FullPictureIsAnsweredBeforeTheRequestReturns) {
    const std::wstring path = Quadrants(L"wide.jpg", ce_test::PictureFormat::Jpeg, 1600, 480);
    CopyPath(49, path);
    std::vector<CopyRecord> copies = ports.Copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].code, 49u);
    EXPECT_EQ(copies[0].thread, GetCurrentThreadId());
    ASSERT_EQ(copies[0].bytes.size(), 2500u);
    ASSERT_TRUE(copies[0].shot.opened);
    EXPECT_EQ(copies[0].shot.width, 800);
    EXPECT_EQ(copies[0].shot.height, 480);
    EXPECT_EQ(copies[0].shot.Bounds(picture_test::IsPicturePixel), (FitRect{0, 120, 800, 240}));

    CopyPath(49, m_folder.File(L"gone.jpg"));
    copies = ports.Copies();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_TRUE(copies[1].shot.AllAre(RGB(0, 0, 0)));
}

TEST_F(PhotoControllerTest, PathsAreReadByTheirLength) {
    // The sender's buffer goes on past the path it counts.
    const std::wstring buffer = L"\\SDMMC DISK\\DCIM\\a.jpgTRAILING";
    const DWORD counted = static_cast<DWORD>((buffer.size() - 8) * sizeof(wchar_t));
    Copy(48, buffer.data(), counted);
    Copy(51, buffer.data(), counted);
    ASSERT_TRUE(photo.WaitForThumbnailWorkers(kWorkerLimitMs));
    EXPECT_EQ(photo.RequestPath(), L"\\SDMMC DISK\\DCIM\\a.jpg");
    ASSERT_FALSE(ports.Copies().empty());
    EXPECT_EQ(ports.Copies()[0].Path(), L"\\SDMMC DISK\\DCIM\\a.jpg");
    EXPECT_EQ(ports.files.deleted, std::vector<std::wstring>{L"\\SDMMC DISK\\DCIM\\a.jpg"});
}

TEST_F(PhotoControllerTest, DeletesOnlyPicturesOnTheStorage) {
    CopyPath(51, L"\\USB DISK\\trip\\beach.png");
    CopyPath(51, L"\\DataStorage\\ConfigData.cfg");
    CopyPath(51, L"\\SDMMC DISK\\..\\ResidentFlash\\System\\Controller.exe");
    EXPECT_EQ(ports.files.deleted, std::vector<std::wstring>{L"\\USB DISK\\trip\\beach.png"});
    EXPECT_TRUE(ports.Copies().empty()) << "nothing is sent back";
}

TEST_F(PhotoControllerTest, RecordsOffTheChannelOrMalformedAreIgnored) {
    const std::wstring path = L"\\SDMMC DISK\\x.jpg";
    Copy(48, path.data(), static_cast<DWORD>(path.size() * 2), kGuiToController + 1);
    Copy(49, path.data(), static_cast<DWORD>(path.size() * 2), 0);
    Copy(51, nullptr, 4); // size without data
    Copy(145, path.data(), static_cast<DWORD>(path.size() * 2));
    photo.Handle(WM_COPYDATA, kGuiToController, 0);
    photo.Handle(kGuiToController + 1, ipc::gui_to_controller::PHOTO_SET_ROTATION, 2);
    ASSERT_TRUE(photo.WaitForThumbnailWorkers(kWorkerLimitMs));
    EXPECT_TRUE(ports.Copies().empty());
    EXPECT_TRUE(ports.files.deleted.empty());
    EXPECT_EQ(record.nPhotoRotation, 0);
    EXPECT_TRUE(photo.RequestPath().empty());
}

} // namespace
