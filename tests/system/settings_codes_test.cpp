// Every code of the settings program in the running unit: the settings
// stand-in sends it, the controller changes "\DataStorage\ConfigData.cfg"
// as the code says and answers; the file's bytes and the answer the
// stand-in recorded are checked for each. The factory mode hands the unit
// to the factory program and the controller ends cleanly, its settings
// file intact.
#include "settings_unit_test.h"

#include "common/message_codes.h"
#include "common/window_titles.h"

#include "testing/files.h"
#include "testing/logs.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using system_test::StoredSettings;
using test_support::WaitFor;
namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;
namespace title = ipc::title;

// A code's answer comes as soon as the controller has handled it; 89
// waits a second first.
constexpr DWORD kAnswerLimitMs = system_test::SettingsUnitTest::kLimitMs;

const wchar_t kDebugLog[] = L"D:\\TEMP\\settings_codes_test.log";

struct Answer {
    uint32_t code;
    int32_t value;
};

struct Case {
    const char* name;
    uint32_t code;
    int32_t argument;
    std::optional<Answer> answer; // none: the code answers nothing
    std::function<void(const ipc::SettingsRecord&)> file;
};

// In order: each case starts from the file the cases before it left, from
// the factory values of a first start (volume 8, manual brightness 10, day
// 10 and night 5 from 8 AM to 7 PM, FM transmitter off at 87.5 MHz, the
// warning screen and the parking lines on).
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"136 sets the volume", g2c::SET_GUI_SYSTEMVOLUME_LEVEL, 5, Answer{80, 5},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nSystemVolume, 5); }},
        {"78 raises it", g2c::SETTING_INCREASE_SYSTEMVOLUME, 0, Answer{80, 6},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nSystemVolume, 6); }},
        {"79 lowers it without an answer", g2c::SETTING_DEINCREASE_SYSTEMVOLUME, 0, std::nullopt,
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nSystemVolume, 5); }},
        {"136 above 10 is 10", g2c::SET_GUI_SYSTEMVOLUME_LEVEL, 15, Answer{80, 10},
         [](const ipc::SettingsRecord& r) {
             EXPECT_EQ(r.nSystemVolume, 10);
             EXPECT_EQ(r.bMute, 0);
         }},
        {"136 to 0", g2c::SET_GUI_SYSTEMVOLUME_LEVEL, 0, Answer{80, 0},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nSystemVolume, 0); }},
        {"79 at 0 mutes", g2c::SETTING_DEINCREASE_SYSTEMVOLUME, 0, std::nullopt,
         [](const ipc::SettingsRecord& r) {
             EXPECT_EQ(r.nSystemVolume, 0);
             EXPECT_EQ(r.bMute, 1);
         }},
        {"78 unmutes", g2c::SETTING_INCREASE_SYSTEMVOLUME, 0, Answer{80, 1},
         [](const ipc::SettingsRecord& r) {
             EXPECT_EQ(r.nSystemVolume, 1);
             EXPECT_EQ(r.bMute, 0);
         }},
        {"93 the start screen music", g2c::GUI_STARTMENU, 3, Answer{94, 3},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nStartMenu, 3); }},
        {"93 with 9 keeps it", g2c::GUI_STARTMENU, 9, Answer{94, 3},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nStartMenu, 3); }},
        {"95 the warning screen off", g2c::GUI_WARNSCREEN, 0, Answer{96, 0},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.bWarnScreen, 0); }},
        {"97 the screen saver on", g2c::GUI_SCRSAVER, 1, Answer{98, 1},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.bScreenSaver, 1); }},
        {"99 the parking lines off", g2c::GUI_REVGUIDE, 0, Answer{100, 0},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.bRevguideOn, 0); }},
        {"133 the manual brightness", g2c::SET_GUI_BRIGHT_SYS_LEVEL, 4, Answer{103, 4},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nBrightSys, 4); }},
        {"101 raises it without an answer", g2c::GUI_BRIGHT_SYS_INC, 0, std::nullopt,
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nBrightSys, 5); }},
        {"102 lowers it", g2c::GUI_BRIGHT_SYS_DEC, 0, Answer{103, 4},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nBrightSys, 4); }},
        {"133 above 10 is 10", g2c::SET_GUI_BRIGHT_SYS_LEVEL, 12, Answer{103, 10},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nBrightSys, 10); }},
        {"106 in manual mode is ignored", g2c::SET_GUI_AMHOUR_DEC, 0, std::nullopt,
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nAmHour, 8); }},
        {"104 automatic brightness", g2c::SET_GUI_BRIGHT_MODE, 1, Answer{105, 1},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.bAutoBright, 1); }},
        {"106 the day starts later", g2c::SET_GUI_AMHOUR_DEC, 0, Answer{108, 9},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nAmHour, 9); }},
        {"107 and earlier", g2c::SET_GUI_AMHOUR_INC, 0, Answer{108, 8},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nAmHour, 8); }},
        {"109 the night starts later", g2c::SET_GUI_PMHOUR_DEC, 0, Answer{111, 8},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nPmHour, 8); }},
        {"110 and earlier", g2c::SET_GUI_PMHOUR_INC, 0, Answer{111, 7},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nPmHour, 7); }},
        {"134 the day level", g2c::SET_GUI_DAYBRIGHT_LEVEL, 6, Answer{114, 6},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nDayBright, 6); }},
        {"112 raises it", g2c::SET_GUI_DAYBRIGHT_INC, 0, Answer{114, 7},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nDayBright, 7); }},
        {"113 lowers it", g2c::SET_GUI_DAYBRIGHT_DEC, 0, Answer{114, 6},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nDayBright, 6); }},
        {"135 the night level below 0 is 0", g2c::SET_GUI_NIGHTBRIGHT_LEVEL, -4, Answer{117, 0},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nNightBright, 0); }},
        {"116 at 0 stays", g2c::SET_GUI_NIGHTBRIGHT_DEC, 0, Answer{117, 0},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nNightBright, 0); }},
        {"115 raises it", g2c::SET_GUI_NIGHTBRIGHT_INC, 0, Answer{117, 1},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nNightBright, 1); }},
        {"118 multisound off", g2c::SET_GUI_MULTISOUND_MODE, 0, Answer{119, 0},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.bMultiSound, 0); }},
        {"122 the FM frequency", g2c::SET_GUI_FMT_FREQ, 989, Answer{123, 989},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nFmtFreq, 989); }},
        {"122 above the band is 108.0 MHz", g2c::SET_GUI_FMT_FREQ, 5000, Answer{123, 1080},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.nFmtFreq, 1080); }},
        {"120 the FM transmitter on", g2c::SET_GUI_FMT_MODE, 1, Answer{121, 1},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.bFmtOn, 1); }},
        {"124 its sound mode", g2c::SET_GUI_FMTSOUND_MODE, 1, Answer{125, 1},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.bFmtSoundMode, 1); }},
        {"120 the FM transmitter off", g2c::SET_GUI_FMT_MODE, 0, Answer{121, 0},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.bFmtOn, 0); }},
        {"252 the trip program on", g2c::SET_GUI_TRIP_MODE, 1, Answer{253, 1},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.bTripOn, 1); }},
        {"252 and off", g2c::SET_GUI_TRIP_MODE, 0, Answer{253, 0},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.bTripOn, 0); }},
        {"250 the speed-dependent volume on", g2c::SET_GUI_SPEED_VOLUME, 0, Answer{251, 1},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.bSpeedVolume, 1); }},
        {"250 and off", g2c::SET_GUI_SPEED_VOLUME, 0, Answer{251, 0},
         [](const ipc::SettingsRecord& r) { EXPECT_EQ(r.bSpeedVolume, 0); }},
        {"129 the screen group back", g2c::SET_GUI_RESET_SCREEN, 0, std::nullopt,
         [](const ipc::SettingsRecord& r) {
             EXPECT_EQ(r.bWarnScreen, 1);
             EXPECT_EQ(r.bScreenSaver, 0);
             EXPECT_EQ(r.bRevguideOn, 1);
             EXPECT_EQ(r.nStartMenu, 0);
             EXPECT_EQ(r.nBrightSys, 10) << "the brightness group stays";
         }},
        {"130 the brightness group back", g2c::SET_GUI_RESET_BRIGHTNESS, 0, std::nullopt,
         [](const ipc::SettingsRecord& r) {
             EXPECT_EQ(r.bAutoBright, 0);
             EXPECT_EQ(r.nBrightSys, 10);
             EXPECT_EQ(r.nDayBright, 10);
             EXPECT_EQ(r.nNightBright, 5);
             EXPECT_EQ(r.nFmtFreq, 1080) << "the FM transmitter group stays";
         }},
        {"131 the sound and FM groups back", g2c::SET_GUI_RESET_SOUND, 0, std::nullopt,
         [](const ipc::SettingsRecord& r) {
             EXPECT_EQ(r.nSystemVolume, 8);
             EXPECT_EQ(r.bMultiSound, 1);
             EXPECT_EQ(r.nFmtFreq, 875);
             EXPECT_EQ(r.bFmtSoundMode, 0);
         }},
    };
    return cases;
}

class SettingsCodesTest : public system_test::SettingsUnitTest {
  protected:
    SettingsCodesTest() : SettingsUnitTest(kDebugLog) {}

    void SetUp() override {
        test_support::ClearLog(L"Factory");
        SettingsUnitTest::SetUp();
    }
};

TEST_F(SettingsCodesTest, EveryCodeChangesTheFileAndIsAnswered) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_setting.Send(c.code, c.argument));
        if (c.answer) {
            EXPECT_TRUE(m_setting.WaitForAnswer(c.answer->code, c.answer->value, kAnswerLimitMs))
                << "answers: " << ::testing::PrintToString(m_setting.AnswersSinceSend());
        } else {
            ASSERT_TRUE(m_setting.Settle(kAnswerLimitMs));
            for (const std::string& answer : m_setting.AnswersSinceSend())
                EXPECT_EQ(answer.rfind("127 ", 0), 0u) << "an answer to a code that has none";
        }
        const auto stored = StoredSettings();
        ASSERT_TRUE(stored) << "the settings file is one whole record";
        c.file(*stored);
    }
}

// The codes that store nothing leave the file as it was.
TEST_F(SettingsCodesTest, CodesThatStoreNothing) {
    const auto before = StoredSettings();
    ASSERT_TRUE(before);
    for (uint32_t code : {g2c::SET_GUI_CONFIG, g2c::SET_GUI_CALIBRATE_TOUCH, g2c::SET_GUI_TRIP_MENU,
                          g2c::SET_GUI_SD_USAGE}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(m_setting.Send(code, 0));
        ASSERT_TRUE(m_setting.Settle(kAnswerLimitMs));
    }
    const auto after = StoredSettings();
    ASSERT_TRUE(after);
    EXPECT_EQ(std::memcmp(&*before, &*after, sizeof *before), 0);
    EXPECT_TRUE(test_support::LogHas(L"board", "CalibrateTouch")) << "241 reached the board";
}

TEST_F(SettingsCodesTest, SettingInitIsAnsweredWithTheRecordAfterASecond) {
    const size_t records = m_setting.CountInLog("copy 196 204 c2g");
    const DWORD sent = GetTickCount();
    ASSERT_TRUE(m_setting.Send(g2c::SET_GUI_INIT, 0));
    ASSERT_TRUE(WaitFor([&] { return m_setting.CountInLog("copy 196 204 c2g") > records; },
                        kAnswerLimitMs));
    EXPECT_GE(GetTickCount() - sent, 1000u - test_support::kTickStepMs);
}

TEST_F(SettingsCodesTest, LeavingTheSettingsGoesBackToTheMainMenu) {
    ASSERT_TRUE(m_setting.Send(g2c::SET_GUI_CLOSE, 0));
    EXPECT_TRUE(test_support::WaitForLogLine(L"Setting", "c2g 139 0", kAnswerLimitMs))
        << "the settings screen is told it was left";
    EXPECT_TRUE(system_test::IsShown(title::MAINSCREEN));
}

TEST_F(SettingsCodesTest, TheResetQuestionAndTheUpgradeQuestionArePopups) {
    ASSERT_TRUE(m_setting.Send(g2c::SET_GUI_RESET_ALL, 0));
    HWND popup = test_support::WaitForWindow(title::POPUP, kAnswerLimitMs);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(system_test::CommandLineOf(popup).substr(
                  system_test::CommandLineOf(popup).find_last_of(L' ') + 1),
              L"6");

    ASSERT_TRUE(m_setting.Send(g2c::SET_GUI_POPUP_7, 0));
    ASSERT_TRUE(WaitFor(
        [] {
            HWND now = FindWindowW(nullptr, title::POPUP);
            const std::wstring line = system_test::CommandLineOf(now);
            return now != nullptr && line.size() >= 2 &&
                   line.compare(line.size() - 2, 2, L" 7") == 0;
        },
        kAnswerLimitMs))
        << "the upgrade question replaces the reset question";
}

TEST_F(SettingsCodesTest, FactoryModeEndsTheControllerCleanlyAndKeepsItsFile) {
    const auto before = StoredSettings();
    ASSERT_TRUE(before);
    ASSERT_TRUE(m_setting.Send(g2c::SET_GUI_FACTORY_MODE, 0));

    const std::optional<DWORD> exitCode = m_run.WaitForControllerExit(kAnswerLimitMs);
    ASSERT_TRUE(exitCode) << "the controller still runs\n" << m_run.DebugLog();
    EXPECT_EQ(*exitCode, 0u) << "the controller ended by its close, not by a fault";
    EXPECT_TRUE(test_support::LogHas(L"Factory", "start 1")) << "the factory program was started";
    EXPECT_TRUE(test_support::WaitUntilGone(title::MAINSCREEN, kAnswerLimitMs));
    EXPECT_TRUE(test_support::WaitUntilGone(title::SETTING, kAnswerLimitMs));

    const auto after = StoredSettings();
    ASSERT_TRUE(after) << "the settings file is one whole record";
    EXPECT_EQ(std::memcmp(&*before, &*after, sizeof *before), 0);
}

} // namespace
