// The popup module against the fakes: the upgrade question over INFO.txt
// and GPS file fixtures, the factory reset through the settings module,
// the restart, the way back from "no card", and the driving warnings.
#include "popup/popup_controller.h"

#include "module_world.h"

#include "common/message_codes.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace popup {
namespace {

using fakes::Calls;
namespace g2c = ipc::gui_to_controller;

constexpr UINT kGuiToController = 0xC300;
constexpr int64_t kMiB = 1048576;
const std::string kGpsFile(1000, 'g');

struct PopupWorld : fakes::ModuleWorld {
    PopupWorld() {
        popup.SetGuiToControllerMessage(kGuiToController);
        record.bSdPresent = 1;
    }

    void Answer(uint32_t code) { popup.Handle(kGuiToController, code, 0); }

    // What the upgrade question led to: the popup kinds posted and the
    // upgrade viewer's start.
    Calls Outcome() const {
        Calls outcome;
        for (const std::string& call : ops.Calls()) {
            for (const char* step : {"post-all 142", "post POPUP 142", "launch UpgradeView"}) {
                if (call.rfind(step, 0) == 0)
                    outcome.push_back(call);
            }
        }
        return outcome;
    }

    uint64_t freeBytes = 0;
    int resets = 0;
    PopupController popup{record,
                          global,
                          {ops.windows, ops.messages, ops.files, ports.board,
                           [this] { return freeBytes; }, [this] { ++resets; }}};
};

const Calls kStarts = {"launch UpgradeView.exe 1"};
const Calls kNoUsableUpgrade = {"post-all 142 10"};
const Calls kNoSpace = {"post POPUP 142 12"};
const Calls kLocked = {"post POPUP 142 22"};

TEST(PopupControllerTest, UpgradeQuestionOverFixtures) {
    const std::string unit = "2.1.0.6\r\nunit\r\n\r\nUpgrade\r\n";
    const std::string sd20 = "2.1.0.7\r\nupgrade\r\n\r\n\r\n20\r\n";
    const struct Case {
        const char* name;
        std::optional<std::string> unitInfo;
        std::optional<std::string> sdInfo;
        std::vector<std::wstring> folders;
        int gpsFiles;
        bool locked;
        uint64_t freeBytes;
        int64_t packageBytes;
        Calls outcome;
    } cases[] = {
        {"20 MB and four 1000-byte GPS files with just the room",
         unit,
         sd20,
         {storage::kUpgradeDir},
         4,
         false,
         20 * kMiB + 4000,
         20 * kMiB + 4000,
         kStarts},
        {"one byte less",
         unit,
         sd20,
         {storage::kUpgradeDir},
         4,
         false,
         20 * kMiB + 3999,
         20 * kMiB + 4000,
         kNoSpace},
        {"missing GPS files add nothing",
         unit,
         sd20,
         {storage::kUpgradeDir},
         1,
         false,
         20 * kMiB + 1000,
         20 * kMiB + 1000,
         kStarts},
        {"no INFO.txt on either side: the default folder, -1 always fits",
         std::nullopt,
         std::nullopt,
         {storage::kUpgradeDir},
         4,
         false,
         0,
         -1,
         kStarts},
        {"the card's INFO.txt ends before line 5",
         unit,
         "2.1.0.7\r\nupgrade\r\n\r\n",
         {storage::kUpgradeDir},
         0,
         false,
         0,
         0,
         kStarts},
        {"line 5 without a number",
         unit,
         "2.1.0.7\r\n\r\n\r\n\r\nabout 20 MB\r\n",
         {storage::kUpgradeDir},
         0,
         false,
         0,
         0,
         kStarts},
        {"the unit's own version passes",
         unit,
         "2.1.0.6\r\n\r\n\r\n\r\n1\r\n",
         {storage::kUpgradeDir},
         0,
         false,
         kMiB,
         kMiB,
         kStarts},
        {"an older version",
         unit,
         "2.1.0.5\r\n\r\n\r\n\r\n1\r\n",
         {storage::kUpgradeDir},
         0,
         false,
         kMiB,
         kMiB,
         kNoUsableUpgrade},
        {"no upgrade folder",
         unit,
         sd20,
         {},
         4,
         false,
         100 * kMiB,
         20 * kMiB + 4000,
         kNoUsableUpgrade},
        {"the folder the unit's INFO.txt names",
         "2.1.0.6\r\n\r\n\r\nFirmware\r\n",
         sd20,
         {L"\\SDMMC DISK\\Firmware"},
         0,
         false,
         20 * kMiB,
         20 * kMiB,
         kStarts},
        {"not the default folder when the unit names another",
         "2.1.0.6\r\n\r\n\r\nFirmware\r\n",
         sd20,
         {storage::kUpgradeDir},
         0,
         false,
         20 * kMiB,
         20 * kMiB,
         kNoUsableUpgrade},
        {"a write-locked card",
         unit,
         sd20,
         {storage::kUpgradeDir},
         4,
         true,
         100 * kMiB,
         20 * kMiB + 4000,
         kLocked},
        {"4096 MB on a card with 3 GiB free",
         unit,
         "2.1.0.7\r\n\r\n\r\n\r\n4096\r\n",
         {storage::kUpgradeDir},
         0,
         false,
         3072 * kMiB,
         4096 * kMiB,
         kNoSpace},
        {"4096 MB on a card with 5 GiB free",
         unit,
         "2.1.0.7\r\n\r\n\r\n\r\n4096\r\n",
         {storage::kUpgradeDir},
         0,
         false,
         5120 * kMiB,
         4096 * kMiB,
         kStarts},
    };
    for (const Case& c : cases) {
        PopupWorld w;
        w.ops.Running(PeerWindow::kPopup);
        if (c.unitInfo)
            w.ops.AddFile(storage::kSystemInfoFile, *c.unitInfo);
        if (c.sdInfo)
            w.ops.AddFile(storage::kSdInfoFile, *c.sdInfo);
        for (const std::wstring& folder : c.folders)
            w.ops.AddFile(folder, "");
        for (int i = 0; i < c.gpsFiles; ++i)
            w.ops.AddFile(kGpsParameterFiles[i], kGpsFile);
        w.record.bSdLocked = c.locked ? 1 : 0;
        w.freeBytes = c.freeBytes;

        EXPECT_EQ(w.popup.ReadPackageBytes(), c.packageBytes) << c.name;
        w.ops.ClearCalls();
        w.Answer(g2c::POPUP_GUI_UPGRADE_YES);
        EXPECT_EQ(w.Outcome(), c.outcome) << c.name;
    }
}

TEST(PopupControllerTest, VersionNumbersOfTheCard) {
    PopupWorld w;
    w.ops.AddFile(storage::kSdInfoFile, "2.1.0.7\r\n");
    EXPECT_EQ(w.popup.ReadUpgradeFacts().upgradeVersion, 2107);
    w.ops.AddFile(storage::kSdInfoFile, "10.0.0.0\r\n");
    EXPECT_EQ(w.popup.ReadUpgradeFacts().upgradeVersion, 10000);
}

TEST(PopupControllerTest, TheUpgradeViewerTakesThePopupsPlace) {
    PopupWorld w;
    w.ops.Running(PeerWindow::kPopup);
    w.ops.AddFile(storage::kUpgradeDir, "");
    w.ops.ClearCalls();
    w.Answer(g2c::POPUP_GUI_UPGRADE_YES);
    const Calls& calls = w.ops.Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 2], "front UPGRADE");
    EXPECT_EQ(calls.back(), "send POPUP 5 85");
    EXPECT_FALSE(w.ops.Cached(PeerWindow::kPopup));
}

TEST(PopupControllerTest, TheConfirmedResetIsTheSettingsModulesFactoryReset) {
    PopupWorld w;
    w.ops.Running(PeerWindow::kPopup);
    w.ops.ClearCalls();
    w.Answer(g2c::POPUP_GUI_RESET_ALL_OK);
    EXPECT_EQ(w.resets, 1);
    EXPECT_EQ(w.ops.Calls(), Calls{}) << "the popup stays and shows that the reset is done";
    EXPECT_TRUE(w.ops.Cached(PeerWindow::kPopup));
}

TEST(PopupControllerTest, AfterAFailedUpgradeItsOkRestartsTheUnit) {
    PopupWorld w;
    w.Answer(g2c::POPUP_GUI_UPGRADE_OK);
    EXPECT_EQ(w.ports.Recorded(), Calls{"reset-system"});
}

TEST(PopupControllerTest, NoCardReturnsToTheScreenThatAsked) {
    const struct Case {
        int32_t origin;
        const char* front;
    } cases[] = {{PopupController::kFromMainMenu, "front MAIN"},
                 {PopupController::kFromSetting, "front SETTING"}};
    for (const Case& c : cases) {
        PopupWorld w;
        w.Running({PeerWindow::kMain, PeerWindow::kSetting, PeerWindow::kPopup});
        w.popup.SetUpgradeOrigin(c.origin);
        w.ops.ClearCalls();
        w.Answer(g2c::POPUP_GUI_UPGRADE_NOSDCARD_OK);
        EXPECT_EQ(w.ops.Calls(), (Calls{c.front, "send POPUP 5 85"})) << c.origin;
    }
}

TEST(PopupControllerTest, DrivingWarningBeforeDmb) {
    const struct Case {
        const char* name;
        bool byRemote;
        bool navi;
        bool hidesPopup;
        bool closesPopup;
    } cases[] = {
        {"a start by the remote's key only turns DMB on", true, true, false, false},
        {"beside the navigation: it shows, DMB on, the popup hidden and closed", false, true, true,
         true},
        {"without the navigation: DMB on, the popup closed", false, false, false, true},
    };
    for (const Case& c : cases) {
        PopupWorld w;
        w.Running({PeerWindow::kPopup});
        if (c.navi)
            w.Running({PeerWindow::kNavi});
        if (c.byRemote)
            w.global.NoteDmbByRemote();
        w.ops.ClearCalls();
        w.Answer(g2c::POPUP_GUI_TURNON_DMB);
        int dmbStarts = 0;
        for (const std::string& call : w.ops.Calls())
            dmbStarts += call.rfind("launch DMB.exe", 0) == 0 ? 1 : 0;
        EXPECT_EQ(dmbStarts, 1) << c.name;
        // The navigation shows itself in front before DMB is turned on.
        ASSERT_FALSE(w.ops.Calls().empty()) << c.name;
        EXPECT_EQ(w.ops.Calls().front() == "navi 1038", c.navi && !c.byRemote) << c.name;
        EXPECT_EQ(w.ops.Count("hide POPUP"), c.hidesPopup ? 1 : 0) << c.name;
        EXPECT_EQ(w.ops.Count("send POPUP 5 85"), c.closesPopup ? 1 : 0) << c.name;
    }
}

TEST(PopupControllerTest, DrivingWarningBeforeTheMovie) {
    PopupWorld w;
    w.ops.ClearCalls();
    w.Answer(g2c::POPUP_GUI_TURNON_MOVIE);
    EXPECT_GE(w.ops.Count("launch Movie.exe 1"), 1);
}

TEST(PopupControllerTest, ThePopupSayingItIsUpIsMinimisedByItsTitle) {
    PopupWorld w;
    w.ops.Running(PeerWindow::kPopup, false);
    w.ops.ClearCalls();
    // The handle in the message is not taken.
    w.popup.Handle(kGuiToController, g2c::POPUP_GUI_INIT, 0x1234);
    EXPECT_EQ(w.ops.Calls(), Calls{"minimize POPUP"});
    EXPECT_TRUE(w.ops.Cached(PeerWindow::kPopup));
}

TEST(PopupControllerTest, OtherMessagesAndCodesAreLeftAlone) {
    PopupWorld w;
    w.Running({PeerWindow::kPopup, PeerWindow::kMain});
    w.ops.AddFile(storage::kUpgradeDir, "");
    w.ops.ClearCalls();
    w.popup.Handle(kGuiToController + 1, g2c::POPUP_GUI_UPGRADE_YES, 0);
    w.popup.Handle(kGuiToController + 1, g2c::POPUP_GUI_RESET_ALL_OK, 0);
    for (uint32_t code : {64u, 65u, 69u, 70u, 78u})
        w.Answer(code);
    EXPECT_EQ(w.ops.Calls(), Calls{});
    EXPECT_EQ(w.resets, 0);
}

} // namespace
} // namespace popup
