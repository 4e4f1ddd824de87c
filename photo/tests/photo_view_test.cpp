// PhotoView with recording surroundings: the start-up and the folder map,
// opening a folder and its chain of thumbnail requests (one at a time,
// stale answers dropped, no surface overwritten), full screen, its arrows
// and the slide show, delete, the options, the status row, the side
// buttons and the storages coming and going.
#include "photo_view_fixture.h"

#include "photo_layout.h"

#include "common/message_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace photo;
using namespace photo_test;
namespace c2g = ipc::controller_to_gui;
namespace g2c = ipc::gui_to_controller;
namespace copydata = ipc::copydata_to_gui;
namespace to_controller = ipc::copydata_to_controller;

std::wstring Picture(int i) {
    wchar_t name[48];
    std::swprintf(name, 48, L"%ls\\IMG_%04d.jpg", kHoliday.c_str(), i);
    return name;
}

TEST_F(PhotoViewTest, StartUpShowsTheFolderMapInListMode) {
    m_view.Build();
    EXPECT_TRUE(m_actions.TimerRuns(kTimerClock));
    EXPECT_EQ(Screen().texts[kTextClock].text, L"03월05일 (화)01:07");

    ipc::SettingsRecord record;
    record.nSystemVolume = 6;
    record.bSdPresent = 1;
    SendRecord(copydata::PHOTO_INITIALIZE, record);
    EXPECT_EQ(m_view.Mode(), PhotoMode::List);
    EXPECT_EQ(Screen().background, photo_image::kListBackground);
    EXPECT_EQ(Screen().texts[kTextVolume].text, L"6");
    for (int button :
         {kButtonOptions, kButtonFm, kButtonCloseList, kButtonSlideShow, kButtonDelete})
        EXPECT_TRUE(Screen().buttons[button].visible) << button;
    for (int button : {kButtonPreviousPicture, kButtonHome, kButtonPreviousPage, kButtonYes})
        EXPECT_FALSE(Screen().buttons[button].visible) << button;
    EXPECT_EQ(m_actions.windowRedraws, 0) << "list mode is entered without a redraw";

    m_view.OnControllerMessage(c2g::CONTROLLER_2_PHOTO_GUI_READY, 0);
    ASSERT_EQ(m_actions.scans, 1);
    EXPECT_TRUE(m_actions.lastScanSd);
    EXPECT_FALSE(m_actions.lastScanUsb);
    EXPECT_TRUE(Screen().loading && Screen().frozen) << "the loading picture covers the scan";
    EXPECT_EQ(m_view.ShownList()->GetCount(), 0) << "nothing shown is filled by the scan";

    m_view.OnScanDone(FolderMap());
    EXPECT_EQ(m_view.ShownList()->GetCount(), 3);
    EXPECT_EQ(m_view.SelectedIndex(), 0);
    EXPECT_TRUE(Screen().listVisible);
    EXPECT_TRUE(Screen().loading) << "the loading picture stays a moment";
    EXPECT_EQ(m_actions.timers[kTimerLoadingOff], 500u);
    Timer(kTimerLoadingOff);
    EXPECT_FALSE(Screen().loading || Screen().frozen);
    // Folders take neither the slide show nor delete.
    EXPECT_TRUE(Screen().buttons[kButtonSlideShow].disabled);
    EXPECT_TRUE(Screen().buttons[kButtonDelete].disabled);
}

TEST_F(PhotoViewTest, AFolderOfThreeGetsThreeRequestsOneAfterTheOther) {
    StartUp(3);
    OpenFolder(L"Holiday");
    EXPECT_EQ(m_view.Mode(), PhotoMode::Thumbnails);
    EXPECT_EQ(Screen().background, photo_image::kThumbnailBackground);
    EXPECT_EQ(Screen().listMode, PhotoListMode::Thumbnails);
    EXPECT_EQ(m_view.SavedFolderMap().GetCount(), 3) << "the map is kept aside";
    ASSERT_EQ(m_view.ShownList()->GetCount(), 3);
    EXPECT_EQ(Screen().texts[kTextPageCounter].text, L"1/1");
    EXPECT_TRUE(Screen().buttons[kButtonPreviousPage].disabled);
    EXPECT_TRUE(Screen().buttons[kButtonHome].visible);

    // One request out at a time, each after the previous answer.
    ASSERT_EQ(m_actions.ThumbnailRequests(), std::vector<std::wstring>{Picture(0)});
    AnswerThumbnail(Picture(0));
    EXPECT_EQ(m_actions.ThumbnailRequests().size(), 2u);
    AnswerThumbnail(Picture(1));
    AnswerThumbnail(Picture(2));
    EXPECT_EQ(m_actions.ThumbnailRequests(),
              (std::vector<std::wstring>{Picture(0), Picture(1), Picture(2)}));
    EXPECT_FALSE(m_view.AreThumbnailRequestsRunning());
    EXPECT_EQ(Thumbnails(), 3);

    // Back to the folders: the thumbnails go with their entries.
    m_view.OnButtonUp(kButtonCloseThumbnails);
    EXPECT_EQ(m_view.Mode(), PhotoMode::List);
    EXPECT_EQ(m_view.ShownList()->GetCount(), 3);
    EXPECT_TRUE(m_actions.surfaces.empty()) << "every thumbnail surface released";
}

TEST_F(PhotoViewTest, AStaleAnswerIsDroppedAndTheChainGoesOnWithTheNewPage) {
    StartUp(20);
    OpenFolder(L"Holiday");
    ASSERT_EQ(m_actions.ThumbnailRequests().size(), 1u);
    AnswerThumbnail(Picture(0));
    ASSERT_EQ(m_actions.ThumbnailRequests().back(), Picture(1));

    // The page turns while picture 1 is asked for: no second chain starts.
    m_view.OnButtonDown(kButtonNextPage);
    EXPECT_EQ(m_view.TopIndex(), 8);
    EXPECT_EQ(Screen().listTop, 8);
    EXPECT_EQ(Screen().texts[kTextPageCounter].text, L"2/3");
    EXPECT_EQ(m_actions.ThumbnailRequests().size(), 2u) << "one request out at a time";
    EXPECT_EQ(Thumbnails(), 0) << "the old page's thumbnails released";

    // Picture 1's answer is no longer on the page: dropped, and the chain
    // asks for the new page's first picture.
    AnswerThumbnail(Picture(1));
    EXPECT_EQ(Thumbnails(), 0);
    EXPECT_EQ(m_actions.ThumbnailRequests().back(), Picture(8));
    EXPECT_EQ(AnswerAllThumbnails(), 8);
    EXPECT_EQ(Thumbnails(), 8);
    EXPECT_EQ(m_actions.ThumbnailRequests().size(), 2u + 8u);

    // An answer for a cell that has its thumbnail draws nothing over it.
    const int made = m_actions.surfacesMade;
    AnswerThumbnail(Picture(9));
    EXPECT_EQ(m_actions.surfacesMade, made);
    EXPECT_EQ(m_actions.surfaces.size(), 8u);
    EXPECT_FALSE(m_view.AreThumbnailRequestsRunning()) << "an unasked answer starts no chain";
    EXPECT_EQ(m_actions.ThumbnailRequests().size(), 10u);

    // The last page: both page buttons are disabled there.
    m_view.OnButtonDown(kButtonNextPage);
    EXPECT_EQ(Screen().texts[kTextPageCounter].text, L"3/3");
    EXPECT_TRUE(Screen().buttons[kButtonPreviousPage].disabled);
    EXPECT_TRUE(Screen().buttons[kButtonNextPage].disabled);
    EXPECT_EQ(AnswerAllThumbnails(), 4);
    EXPECT_EQ(m_actions.surfaces.size(), 4u) << "only the page shown keeps thumbnails";
}

TEST_F(PhotoViewTest, AChainThatCannotReachTheControllerStops) {
    StartUp(3);
    OpenFolder(L"Holiday");
    ASSERT_TRUE(m_view.AreThumbnailRequestsRunning());
    m_view.OnThumbnailRequestSent(m_actions.lastThumbnailNumber, false);
    EXPECT_FALSE(m_view.AreThumbnailRequestsRunning());
    // The next reason to ask starts a new chain.
    m_view.OnButtonUp(kButtonOptions);
    m_view.OnButtonUp(kButtonOptionClose);
    EXPECT_EQ(m_actions.ThumbnailRequests().size(), 2u);
}

TEST_F(PhotoViewTest, ASecondTapOnTheSelectedThumbnailOpensItFullScreen) {
    ipc::SettingsRecord record;
    record.bPhotoFileName = 1;
    StartUp(3, record);
    OpenFolder(L"Holiday");
    EXPECT_EQ(m_view.CurrentIndex(), 0);
    m_view.OnFileTap(2);
    EXPECT_EQ(m_view.CurrentIndex(), 2) << "a tap on another cell selects it";
    EXPECT_EQ(m_view.SelectedIndex(), 2);
    EXPECT_TRUE(m_actions.PictureRequests().empty());

    m_view.OnFileTap(2);
    ASSERT_EQ(m_actions.PictureRequests(), std::vector<std::wstring>{Picture(2)});
    EXPECT_EQ(Screen().texts[kTextFileName].text, L"IMG_0002.jpg");
    m_view.OnFileTap(2);
    EXPECT_EQ(m_actions.PictureRequests().size(), 1u) << "one picture request at a time";

    AnswerPicture(41);
    EXPECT_EQ(m_actions.copiedPictures, std::vector<uint32_t>{41});
    EXPECT_TRUE(m_view.IsFullScreen());
    EXPECT_TRUE(Screen().fullScreen && Screen().frozen);
    EXPECT_TRUE(Screen().buttons[kButtonPreviousPicture].visible);
    EXPECT_TRUE(Screen().buttons[kButtonNextPicture].visible);
    EXPECT_TRUE(Screen().texts[kTextFileName].visible);

    // A tap away from the arrows leaves full screen.
    m_view.OnFrozenTap(400, 100);
    EXPECT_FALSE(m_view.IsFullScreen());
    EXPECT_FALSE(Screen().frozen || Screen().fullScreen);
    EXPECT_FALSE(Screen().buttons[kButtonPreviousPicture].visible);
    EXPECT_FALSE(Screen().texts[kTextFileName].visible);
}

TEST_F(PhotoViewTest, WithTheFileNameOffFullScreenShowsNoText) {
    ipc::SettingsRecord record;
    record.bPhotoFileName = 0;
    StartUp(3, record);
    OpenFolder(L"Holiday");
    m_view.OnFileTap(0);
    AnswerPicture();
    EXPECT_TRUE(m_view.IsFullScreen());
    EXPECT_FALSE(Screen().texts[kTextFileName].visible);
}

TEST_F(PhotoViewTest, TheArrowsStepAfterTheirTimersAndActOnlyInFullScreen) {
    StartUp(3);
    OpenFolder(L"Holiday");
    // While the loading picture is up the window is frozen too, but the
    // arrow band does nothing and nothing is asked for.
    m_view.OnControllerMessage(c2g::CONTROLLER_2_PHOTO_GUI_FREEZE, 0);
    m_view.OnFrozenPress(40, 200);
    m_view.OnFrozenTap(40, 200);
    EXPECT_FALSE(m_actions.TimerRuns(kTimerPreviousPicture));
    EXPECT_FALSE(Screen().buttons[kButtonPreviousPicture].pressed);
    m_view.OnControllerMessage(c2g::CONTROLLER_2_PHOTO_GUI_UNFREEZE, 0);

    m_view.OnFileTap(0);
    AnswerPicture();
    m_view.OnFrozenPress(40, 200);
    EXPECT_TRUE(Screen().buttons[kButtonPreviousPicture].pressed);
    m_view.OnFrozenTap(40, 200);
    EXPECT_FALSE(Screen().buttons[kButtonPreviousPicture].pressed);
    EXPECT_EQ(m_actions.timers[kTimerPreviousPicture], 500u);
    Timer(kTimerPreviousPicture);
    EXPECT_EQ(m_view.CurrentIndex(), 2) << "previous from the first wraps to the last";
    EXPECT_EQ(m_actions.PictureRequests().back(), Picture(2));
    AnswerPicture();

    m_view.OnFrozenTap(760, 258);
    Timer(kTimerNextPicture);
    EXPECT_EQ(m_view.CurrentIndex(), 0);
    AnswerPicture();
    // Just outside the band: leaves full screen.
    m_view.OnFrozenTap(760, 185);
    EXPECT_FALSE(m_view.IsFullScreen());
}

TEST_F(PhotoViewTest, NextAndPreviousWithNoEntriesLeftDoNothing) {
    StartUp(3);
    OpenFolder(L"Holiday");
    m_view.OnFileTap(0);
    AnswerPicture();
    m_view.OnFrozenTap(760, 200);
    // The card goes before the timer fires.
    m_actions.sd = false;
    m_view.OnControllerMessage(c2g::CONTROLLER_2_GUI_SD_REMOVED, 0);
    EXPECT_EQ(m_view.ShownList()->GetCount(), 0);
    const size_t requests = m_actions.PictureRequests().size();
    Timer(kTimerNextPicture);
    Timer(kTimerPreviousPicture);
    Timer(kTimerSlideShow);
    EXPECT_EQ(m_actions.PictureRequests().size(), requests);
}

TEST_F(PhotoViewTest, TheSlideShowAdvancesAtTheSlideTimeWithoutArrowsUntilATap) {
    ipc::SettingsRecord record;
    record.nSlideTime = 10000;
    StartUp(3, record);
    OpenFolder(L"Holiday");
    m_view.OnFileTap(1);
    m_view.OnButtonUp(kButtonSlideShow);
    EXPECT_EQ(m_actions.timers[kTimerStartSlideShow], 100u);
    Timer(kTimerStartSlideShow);
    EXPECT_TRUE(m_view.IsSlideShowRunning());
    EXPECT_EQ(m_actions.timers[kTimerSlideShow], 10000u);
    EXPECT_EQ(m_actions.PictureRequests().back(), Picture(1));
    AnswerPicture();
    EXPECT_TRUE(m_view.IsFullScreen());
    EXPECT_FALSE(Screen().buttons[kButtonNextPicture].visible) << "slides have no arrows";

    Timer(kTimerSlideShow);
    EXPECT_EQ(m_actions.PictureRequests().back(), Picture(2));
    AnswerPicture();
    EXPECT_TRUE(m_actions.TimerRuns(kTimerSlideShow)) << "the slide timer repeats";

    // A tap on the arrow band ends the show and full screen.
    m_view.OnFrozenTap(40, 200);
    EXPECT_FALSE(m_view.IsSlideShowRunning());
    EXPECT_FALSE(m_view.IsFullScreen());
    EXPECT_FALSE(m_actions.TimerRuns(kTimerSlideShow));
    EXPECT_FALSE(m_actions.TimerRuns(kTimerPreviousPicture));

    // A second tap on the selected thumbnail shows arrows again.
    m_view.OnFileTap(m_view.CurrentIndex());
    AnswerPicture();
    EXPECT_TRUE(Screen().buttons[kButtonNextPicture].visible);
}

TEST_F(PhotoViewTest, APictureAnswerAfterLeavingFullScreenIsDropped) {
    StartUp(3);
    OpenFolder(L"Holiday");
    m_view.OnFileTap(0);
    m_view.OnButtonUp(kButtonSlideShow);
    Timer(kTimerStartSlideShow);
    AnswerPicture();
    Timer(kTimerSlideShow);
    // The user leaves while the next slide is being decoded.
    m_view.OnFrozenTap(400, 100);
    AnswerPicture();
    EXPECT_FALSE(m_view.IsFullScreen());
    EXPECT_EQ(m_actions.copiedPictures.size(), 1u);
}

TEST_F(PhotoViewTest, APictureAnswerAfterItsCardWentIsDropped) {
    StartUp(3);
    OpenFolder(L"Holiday");
    m_view.OnFileTap(0);
    ASSERT_EQ(m_actions.PictureRequests().size(), 1u);
    // The card goes while the picture is being decoded.
    m_actions.sd = false;
    m_view.OnControllerMessage(c2g::CONTROLLER_2_GUI_SD_REMOVED, 0);
    AnswerPicture();
    EXPECT_FALSE(m_view.IsFullScreen());
    EXPECT_FALSE(Screen().fullScreen);
    EXPECT_TRUE(m_actions.copiedPictures.empty());
    EXPECT_EQ(m_view.Mode(), PhotoMode::List);
}

TEST_F(PhotoViewTest, APictureRequestThatGetsNoAnswerDoesNotBlockTheNext) {
    StartUp(3);
    OpenFolder(L"Holiday");
    m_view.OnFileTap(0);
    ASSERT_EQ(m_actions.PictureRequests().size(), 1u);
    // The send returned without an answer (no controller knew the viewer).
    m_view.OnPictureRequestDone();
    m_view.OnFileTap(0);
    EXPECT_EQ(m_actions.PictureRequests().size(), 2u);
}

TEST_F(PhotoViewTest, DeleteRemovesThePictureAndItsThumbnail) {
    StartUp(3);
    OpenFolder(L"Holiday");
    AnswerAllThumbnails();
    m_view.OnFileTap(1);
    m_view.OnButtonUp(kButtonDelete);
    ASSERT_EQ(m_view.Mode(), PhotoMode::Delete);
    EXPECT_TRUE(Screen().buttons[kButtonYes].visible);
    m_view.OnButtonUp(kButtonYes);
    EXPECT_EQ(m_actions.Count("path", to_controller::CONTROLLER_PHOTO_DELETE), 1u);
    EXPECT_EQ(m_actions.sent.back().path, Picture(1));
    ASSERT_EQ(m_view.ShownList()->GetCount(), 2);
    EXPECT_EQ(ShownPath(0), Picture(0));
    EXPECT_EQ(ShownPath(1), Picture(2));
    EXPECT_EQ(m_actions.surfaces.size(), 2u) << "the deleted picture's thumbnail released";
    EXPECT_EQ(m_view.Mode(), PhotoMode::Thumbnails);
    EXPECT_EQ(m_view.SelectedIndex(), 0) << "the grid starts again at its first page";
}

TEST_F(PhotoViewTest, AFailedDeleteKeepsThePicture) {
    StartUp(3);
    OpenFolder(L"Holiday");
    m_actions.deletesFail = true;
    m_view.OnFileTap(1);
    m_view.OnButtonUp(kButtonDelete);
    m_view.OnButtonUp(kButtonYes);
    EXPECT_EQ(m_actions.Count("path", to_controller::CONTROLLER_PHOTO_DELETE), 1u);
    EXPECT_EQ(m_view.ShownList()->GetCount(), 3) << "the file is still on the card";
    EXPECT_EQ(m_view.Mode(), PhotoMode::Thumbnails);
}

TEST_F(PhotoViewTest, DeleteWithNoOrSeveralEntriesSelectedDeletesNothing) {
    StartUp(3);
    OpenFolder(L"Holiday");
    m_view.OnButtonUp(kButtonDelete);
    ASSERT_EQ(m_view.Mode(), PhotoMode::Delete);
    m_view.ShownList()->GetItem(2)->bSelected = 1;
    m_view.OnButtonUp(kButtonYes);
    EXPECT_EQ(m_actions.Count("path", to_controller::CONTROLLER_PHOTO_DELETE), 0u);
    EXPECT_EQ(m_view.Mode(), PhotoMode::Thumbnails) << "the popup closes all the same";

    m_view.OnButtonUp(kButtonDelete);
    for (int i = 0; i < 3; ++i)
        m_view.ShownList()->GetItem(i)->bSelected = 0;
    m_view.OnButtonUp(kButtonYes);
    EXPECT_EQ(m_actions.Count("path", to_controller::CONTROLLER_PHOTO_DELETE), 0u);
    EXPECT_EQ(m_view.ShownList()->GetCount(), 3);
}

TEST_F(PhotoViewTest, DeletingTheOnlyPictureRemovesItsFolderAndReturnsToTheList) {
    StartUp(3);
    OpenFolder(L"SDMMC DISK");
    ASSERT_EQ(m_view.ShownList()->GetCount(), 1);
    m_view.OnButtonUp(kButtonDelete);
    m_view.OnButtonUp(kButtonYes);
    EXPECT_EQ(m_view.Mode(), PhotoMode::List);
    ASSERT_EQ(m_view.ShownList()->GetCount(), 2);
    EXPECT_EQ(ShownPath(0), kHoliday);
    EXPECT_EQ(ShownPath(1), kWork);
    EXPECT_EQ(m_view.SelectedIndex(), 0);
}

TEST_F(PhotoViewTest, SlideTimeFromARecordIsOneOfTheThreeSteps) {
    ipc::SettingsRecord record;
    record.nSlideTime = 0;
    StartUp(3, record);
    EXPECT_EQ(m_view.LiveSettings().nSlideTime, 5000);
    EXPECT_EQ(Screen().items[kItemSlideTime].frame, 0);

    m_view.OnButtonUp(kButtonOptions);
    EXPECT_EQ(m_view.Mode(), PhotoMode::Options);
    EXPECT_TRUE(Screen().items[kItemSlideTime].visible);
    EXPECT_FALSE(Screen().listVisible);
    m_view.OnButtonUp(kButtonSlideTimeBack);
    EXPECT_EQ(m_actions.Count("send", g2c::PHOTO_SET_SLIDE_TIME, 15000), 1u);
    EXPECT_EQ(Screen().items[kItemSlideTime].frame, 2);
    m_view.OnButtonUp(kButtonSlideTimeForward);
    EXPECT_EQ(m_actions.Count("send", g2c::PHOTO_SET_SLIDE_TIME, 5000), 1u);
    m_view.OnButtonUp(kButtonFileNameForward);
    EXPECT_EQ(m_actions.Count("send", g2c::PHOTO_SET_FILENAME, 0), 1u);
    EXPECT_EQ(Screen().items[kItemFileName].frame, 0);

    // The reset comes back as record 50.
    m_view.OnButtonUp(kButtonOptionReset);
    EXPECT_EQ(m_actions.Count("post", g2c::PHOTO_GUI_RESET), 1u);
    SendRecord(copydata::CONTROLLER_2_PHOTO_GUI_RESET, ipc::SettingsRecord());
    EXPECT_EQ(Screen().items[kItemFileName].frame, 1);
    m_view.OnButtonUp(kButtonOptionClose);
    EXPECT_EQ(m_view.Mode(), PhotoMode::List);
}

TEST_F(PhotoViewTest, ClosingTheOptionsAfterARotationChangeAsksForEveryThumbnailAgain) {
    StartUp(3);
    OpenFolder(L"Holiday");
    EXPECT_EQ(AnswerAllThumbnails(), 3);
    m_view.OnButtonUp(kButtonOptions);
    m_view.OnButtonUp(kButtonRotationForward);
    m_view.OnButtonUp(kButtonRotationForward);
    m_view.OnButtonUp(kButtonRotationForward);
    EXPECT_EQ(m_actions.Count("send", g2c::PHOTO_SET_ROTATION, 3), 1u);
    m_view.OnButtonUp(kButtonRotationForward);
    EXPECT_EQ(m_actions.Count("send", g2c::PHOTO_SET_ROTATION, 0), 1u) << "3 steps on to 0";
    m_view.OnButtonUp(kButtonRotationBack);
    EXPECT_EQ(Screen().items[kItemRotation].frame, 3);
    m_view.OnButtonUp(kButtonOptionClose);
    EXPECT_EQ(m_view.Mode(), PhotoMode::Thumbnails);
    EXPECT_EQ(Thumbnails(), 0);
    EXPECT_TRUE(m_actions.surfaces.empty());
    EXPECT_EQ(AnswerAllThumbnails(), 3);

    // Without a change they stay.
    m_view.OnButtonUp(kButtonOptions);
    m_view.OnButtonUp(kButtonOptionClose);
    EXPECT_EQ(Thumbnails(), 3);
    EXPECT_FALSE(m_view.AreThumbnailRequestsRunning());
}

TEST_F(PhotoViewTest, TheStatusRowFollowsTheControllersCodes) {
    ipc::SettingsRecord record;
    record.bMute = 1;
    StartUp(3, record);
    m_view.OnControllerMessage(c2g::CONTROLLER_2_PHOTO_GUI_NAV_VOLUME, 7);
    EXPECT_EQ(Screen().texts[kTextVolume].text, L"0");
    EXPECT_EQ(Screen().items[kItemMute].frame, 1);
    record.bMute = 0;
    SendRecord(copydata::CONTROLLER_SEND_TO_GUI_ALL_CONFIG, record);
    m_view.OnControllerMessage(c2g::CONTROLLER_2_PHOTO_GUI_NAV_VOLUME, 7);
    EXPECT_EQ(Screen().texts[kTextVolume].text, L"7");
    EXPECT_EQ(Screen().items[kItemMute].frame, 0);

    m_view.OnControllerMessage(c2g::CONTROLLER_2_GUI_FMT_FREQ, 881);
    EXPECT_TRUE(Screen().fmLabel.empty()) << "off shows no frequency";
    m_view.OnControllerMessage(c2g::CONTROLLER_2_GUI_FMT_MODE, 1);
    EXPECT_EQ(Screen().fmLabel, L"88.1 MHz");
    EXPECT_EQ(Screen().buttons[kButtonFm].state, 1);
    EXPECT_EQ(Screen().items[kItemFm].frame, 1);
    m_view.OnButtonUp(kButtonFm);
    Timer(kTimerFm);
    EXPECT_EQ(m_actions.Count("post", g2c::SET_GUI_FMT_MODE, 0), 1u) << "on asks for off";

    EXPECT_TRUE(m_view.OnControllerMessage(c2g::CLOSE_PHOTO_APPLICATION, 0));
}

TEST_F(PhotoViewTest, SideButtonsActOnceUntilArmedAgain) {
    StartUp(3);
    OpenFolder(L"Holiday");
    EXPECT_TRUE(Screen().buttons[kButtonHome].visible);
    m_view.OnButtonUp(kButtonHome);
    m_view.OnButtonUp(kButtonHome);
    EXPECT_EQ(m_actions.Count("post", g2c::PHOTO_TO_MAINSCREEN), 1u);
    EXPECT_EQ(m_actions.timers[kTimerArmQuickButtons], 2000u);
    Timer(kTimerArmQuickButtons);
    m_view.OnButtonUp(kButtonMusic);
    m_view.OnButtonUp(kButtonMovie);
    EXPECT_EQ(m_actions.Count("post", g2c::PHOTO_TO_MUSIC), 1u);
    EXPECT_EQ(m_actions.Count("post", g2c::PHOTO_TO_MOVIE), 0u) << "music left them disarmed";
    EXPECT_FALSE(m_actions.TimerRuns(kTimerArmQuickButtons));
}

TEST_F(PhotoViewTest, SdCardOutWhileItsThumbnailsShowWithTheUsbDiskReturnsToTheList) {
    m_actions.usb = true;
    StartUp(3);
    OpenFolder(L"Holiday");
    m_view.OnFileTap(0);
    AnswerPicture();
    ASSERT_TRUE(m_view.IsFullScreen());

    m_actions.sd = false;
    const int scans = m_actions.scans;
    m_view.OnControllerMessage(c2g::CONTROLLER_2_GUI_SD_REMOVED, 0);
    EXPECT_FALSE(m_view.IsFullScreen());
    EXPECT_EQ(m_view.Mode(), PhotoMode::List);
    EXPECT_EQ(m_view.ShownList()->GetCount(), 0);
    EXPECT_TRUE(m_actions.surfaces.empty());
    EXPECT_EQ(m_actions.scans, scans + 1);
    EXPECT_TRUE(m_actions.lastScanUsb && !m_actions.lastScanSd);
    EXPECT_EQ(Screen().items[kItemSd].frame, 0);
    FinishScan();
    ASSERT_EQ(m_view.ShownList()->GetCount(), 1);
    EXPECT_EQ(ShownPath(0), L"\\USB DISK\\Trip");
    EXPECT_FALSE(Screen().loading);
}

TEST_F(PhotoViewTest, AMapScannedWhileAFolderIsOpenWaitsForTheWayBack) {
    StartUp(3);
    OpenFolder(L"Holiday");
    m_actions.usb = true;
    m_view.OnControllerMessage(c2g::CONTROLLER_2_GUI_USB_STATE, 1);
    FinishScan();
    EXPECT_EQ(m_view.Mode(), PhotoMode::Thumbnails);
    EXPECT_EQ(m_view.ShownList()->GetCount(), 3) << "the pictures stay";
    EXPECT_EQ(m_view.SavedFolderMap().GetCount(), 4);
    m_view.OnButtonUp(kButtonCloseThumbnails);
    EXPECT_EQ(m_view.ShownList()->GetCount(), 4);
}

TEST_F(PhotoViewTest, TheLastStorageGoingLeavesAnEmptyHiddenListAfterTheLoadingPicture) {
    StartUp(3);
    OpenFolder(L"Work");
    m_actions.sd = false;
    m_view.OnControllerMessage(c2g::CONTROLLER_2_GUI_SD_REMOVED, 0);
    EXPECT_EQ(m_view.Mode(), PhotoMode::List);
    EXPECT_EQ(m_view.ShownList()->GetCount(), 0);
    EXPECT_FALSE(Screen().listVisible);
    EXPECT_TRUE(Screen().loading);
    EXPECT_EQ(m_actions.timers[kTimerStorageGone], 1000u);
    Timer(kTimerStorageGone);
    EXPECT_FALSE(Screen().loading || Screen().frozen);
    EXPECT_TRUE(Screen().buttons[kButtonSlideShow].disabled);
    EXPECT_TRUE(Screen().buttons[kButtonDelete].disabled);

    // The card comes back: a new scan fills the list.
    m_actions.sd = true;
    m_view.OnControllerMessage(c2g::CONTROLLER_2_GUI_SD_INSERTED, 30);
    EXPECT_EQ(Screen().items[kItemSd].frame, 1);
    FinishScan();
    EXPECT_EQ(m_view.ShownList()->GetCount(), 3);
    EXPECT_TRUE(Screen().listVisible);
}

} // namespace

namespace {

// With both storages in, one goes while the user browses.
struct StorageGoing {
    const char* name;
    const wchar_t* open; // the folder open, nullptr in list mode
    bool cardGoes;       // else the USB disk
    PhotoMode mode;      // right after the removal
    int shown;           // entries shown right after
    int map;             // the folders of the storage left
};

class PhotoViewStorageTest : public PhotoViewTest,
                             public ::testing::WithParamInterface<StorageGoing> {};

// A folder of the storage that went, and list mode, return to the list,
// which shows the other storage's map once scanned; a folder of the
// storage that stays keeps its pictures and thumbnails, and the map
// scanned meanwhile waits for the way back.
TEST_P(PhotoViewStorageTest, OneOfTwoStoragesGoingWhileBrowsing) {
    const StorageGoing& c = GetParam();
    m_actions.usb = true;
    m_actions.folders[L"\\USB DISK\\Trip"] = {L"x.jpg", L"y.jpg"};
    StartUp(3);
    ASSERT_EQ(m_view.ShownList()->GetCount(), 4);
    if (c.open != nullptr) {
        OpenFolder(c.open);
        AnswerAllThumbnails();
    }
    const int thumbnails = Thumbnails();
    const int scans = m_actions.scans;

    (c.cardGoes ? m_actions.sd : m_actions.usb) = false;
    if (c.cardGoes)
        m_view.OnControllerMessage(c2g::CONTROLLER_2_GUI_SD_REMOVED, 0);
    else
        m_view.OnControllerMessage(c2g::CONTROLLER_2_GUI_USB_STATE, 0);
    EXPECT_EQ(m_view.Mode(), c.mode);
    EXPECT_EQ(m_view.ShownList()->GetCount(), c.shown);
    EXPECT_EQ(Thumbnails(), c.shown == 0 ? 0 : thumbnails);
    EXPECT_EQ(static_cast<int>(m_actions.surfaces.size()), Thumbnails()) << "none leaked";
    EXPECT_EQ(Screen().items[c.cardGoes ? kItemSd : kItemUsb].frame, 0);
    EXPECT_TRUE(Screen().loading);
    ASSERT_EQ(m_actions.scans, scans + 1) << "the storage left is scanned again";
    EXPECT_EQ(m_actions.lastScanSd, !c.cardGoes);
    EXPECT_EQ(m_actions.lastScanUsb, c.cardGoes);

    FinishScan();
    EXPECT_FALSE(Screen().loading);
    EXPECT_EQ(m_view.Mode(), c.mode);
    if (c.mode == PhotoMode::Thumbnails) {
        EXPECT_EQ(m_view.ShownList()->GetCount(), c.shown) << "the pictures stay";
        m_view.OnButtonUp(kButtonCloseThumbnails);
    }
    EXPECT_EQ(m_view.Mode(), PhotoMode::List);
    EXPECT_EQ(m_view.ShownList()->GetCount(), c.map);
    EXPECT_TRUE(Screen().listVisible);
}

INSTANTIATE_TEST_SUITE_P(
    Browsing, PhotoViewStorageTest,
    ::testing::Values(
        StorageGoing{"ListModeTheCardGoes", nullptr, true, PhotoMode::List, 0, 1},
        StorageGoing{"ListModeTheDiskGoes", nullptr, false, PhotoMode::List, 0, 3},
        StorageGoing{"ACardFolderOpenTheCardGoes", L"Holiday", true, PhotoMode::List, 0, 1},
        StorageGoing{"ACardFolderOpenTheDiskGoes", L"Holiday", false, PhotoMode::Thumbnails, 3, 3},
        StorageGoing{"ADiskFolderOpenTheDiskGoes", L"Trip", false, PhotoMode::List, 0, 3},
        StorageGoing{"ADiskFolderOpenTheCardGoes", L"Trip", true, PhotoMode::Thumbnails, 2, 1}),
    [](const ::testing::TestParamInfo<StorageGoing>& info) {
        return std::string(info.param.name);
    });

} // namespace
