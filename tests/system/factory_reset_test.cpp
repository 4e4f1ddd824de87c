// The factory reset in the running unit, as a person does it: the reset
// of all settings asked for in the settings program, answered with OK on
// the popup, while a music program is still writing its position file.
// The reset deletes exactly its list (and the user folder on the SD card),
// after the music program has ended, and keeps the rest: the numbered
// channel files, the other files, the photo settings.
#include "settings_unit_test.h"

#include "popup_layout.h"

#include "common/message_codes.h"
#include "common/settings_record.h"
#include "common/window_titles.h"

#include "testing/files.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace system_test {
namespace {

using test_support::FileExists;
using test_support::WaitFor;

const wchar_t kDebugLog[] = L"D:\\TEMP\\factory_reset_test.log";
const wchar_t kData[] = L"D:\\DataStorage\\";
const wchar_t kUserFolder[] = L"D:\\SDMMC DISK\\Corvo\\User";
const wchar_t kCorvoFolder[] = L"D:\\SDMMC DISK\\Corvo";
// The popup's OK on its reset question.
constexpr int kResetOkButton = 2;
// The music program saves for 0.8 s after its window goes.
constexpr DWORD kResetLimitMs = 15000;

const std::vector<std::wstring> kResetList = {
    L"Movie.cfg", L"MovieTime.cfg", L"Music.cfg", L"MusicTime.cfg",
    L"DMB.cfg",   L"TMDB.dat",      L"MyDmb.ch",
};
const std::vector<std::wstring> kKept = {
    L"MyDmb01.ch", L"MyDmb02.ch", L"MyDmb03.ch", L"MyDmb04.ch", L"MyDmb05.ch", L"TPEG.dat",
};

bool WriteText(const std::wstring& path, const std::string& text) {
    return test_support::WriteFileBytes(path, text.data(), text.size());
}

// Removes a folder the test made on the shared SD card, with its files.
void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

class FactoryResetTest : public SettingsUnitTest {
  protected:
    FactoryResetTest() : SettingsUnitTest(kDebugLog) {}

    // The unit as it was used: settings of its own, the photo settings
    // changed, the players' and the DMB program's files, the user folder.
    void BeforeStart() override {
        ipc::SettingsRecord stored;
        stored.nSystemVolume = 3;
        stored.nSlideTime = 10000;
        stored.nPhotoRotation = 2;
        stored.bPhotoFileName = 0;
        ASSERT_TRUE(test_support::WriteFileBytes(std::wstring(kData) + L"ConfigData.cfg", &stored,
                                                 sizeof stored));
        for (const std::wstring& name : kResetList)
            ASSERT_TRUE(WriteText(kData + name, "used"));
        for (const std::wstring& name : kKept)
            ASSERT_TRUE(WriteText(kData + name, "kept"));
        RemoveTree(kCorvoFolder);
        ASSERT_TRUE(CreateDirectoryW(kCorvoFolder, nullptr));
        ASSERT_TRUE(CreateDirectoryW(kUserFolder, nullptr));
        ASSERT_TRUE(CreateDirectoryW((std::wstring(kUserFolder) + L"\\Routes").c_str(), nullptr));
        ASSERT_TRUE(WriteText(std::wstring(kUserFolder) + L"\\Routes\\home.rte", "route"));
        ASSERT_TRUE(WriteText(std::wstring(kUserFolder) + L"\\favourites.dat", "places"));
        ASSERT_TRUE(CreateDirectoryW(L"D:\\SDMMC DISK\\Corvo\\Maps", nullptr));
        ASSERT_TRUE(WriteText(L"D:\\SDMMC DISK\\Corvo\\Maps\\region.map", "map"));
    }

    void TearDown() override {
        SettingsUnitTest::TearDown();
        RemoveTree(kCorvoFolder);
    }
};

TEST_F(FactoryResetTest, TheAnswerOnThePopupDeletesItsListAfterTheMusicProgramHasEnded) {
    const std::wstring positionFile = std::wstring(kData) + L"MusicTime.cfg";
    const std::wstring writerImage = test_support::ProgramFolder() + L"\\MusicWriter.exe";
    test_support::StartedProcess music(writerImage.c_str(), positionFile.c_str());
    ASSERT_TRUE(music.Started());
    ASSERT_TRUE(WaitFor([] { return IsShown(ipc::title::MUSIC); }, kLimitMs));
    // The controller knows the music window once it took its start.
    ASSERT_TRUE(WaitFor(
        [this] { return m_run.CountInLog("CONTROLLER___receive MUSIC_GUI_INIT") >= 1; }, kLimitMs));

    ASSERT_TRUE(m_setting.Send(ipc::gui_to_controller::SET_GUI_RESET_ALL, 0));
    HWND view = nullptr;
    ASSERT_TRUE(WaitFor(
        [&view] {
            const HWND popup = FindWindowW(nullptr, ipc::title::POPUP);
            view = popup ? GetDlgItem(popup, kPopupViewId) : nullptr;
            return view != nullptr && IsWindowVisible(popup);
        },
        kLimitMs));
    // Still writing when the answer comes.
    EXPECT_EQ(WaitForSingleObject(music.Handle(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
    const PopupButtonLayout& ok = kPopupButtons[kResetOkButton];
    ASSERT_TRUE(Tap(view, ok.x + ok.width / 2, ok.y + ok.height / 2));

    EXPECT_TRUE(music.WaitForExit(kResetLimitMs)) << "the reset closes the music program";
    EXPECT_TRUE(WaitFor(
        [] {
            for (const std::wstring& name : kResetList) {
                if (FileExists(kData + name))
                    return false;
            }
            return !FileExists(kUserFolder);
        },
        kResetLimitMs))
        << m_run.DebugLog();
    for (const std::wstring& name : kResetList)
        EXPECT_FALSE(FileExists(kData + name))
            << "not deleted or written again: " << std::string(name.begin(), name.end());
    for (const std::wstring& name : kKept)
        EXPECT_TRUE(FileExists(kData + name)) << std::string(name.begin(), name.end());
    EXPECT_TRUE(FileExists(L"D:\\SDMMC DISK\\Corvo\\Maps\\region.map"));

    const std::optional<ipc::SettingsRecord> settings = StoredSettings();
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->nSlideTime, 10000);
    EXPECT_EQ(settings->nPhotoRotation, 2);
    EXPECT_EQ(settings->bPhotoFileName, 0);
    EXPECT_EQ(settings->nSystemVolume, 8) << "the rest at its factory values";
}

} // namespace
} // namespace system_test
