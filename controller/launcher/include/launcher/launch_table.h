// The programs the controller starts: image, CE command line (arguments
// only), the wait a successful start gives the program (counted from the
// start request), and the title of the window the controller caches after
// it.
#pragma once

#include "common/window_titles.h"

#include <cstdint>

namespace launcher {

struct ProgramImage {
    const wchar_t* image;
    const wchar_t* arguments;
    uint32_t waitMs;
    // The window looked up after the wait; nullptr when none is.
    const wchar_t* cacheTitle;
};

namespace program {

namespace title = ipc::title;
constexpr const wchar_t* kNone = nullptr;

constexpr ProgramImage kHubdeck{L"\\ResidentFlash\\System\\Hubdeck.exe", L"1", 300,
                                title::MAINSCREEN};
constexpr ProgramImage kSetting{L"\\ResidentFlash\\System\\Setting.exe", L"1", 1000,
                                title::SETTING};
constexpr ProgramImage kMusic{L"\\ResidentFlash\\System\\Music.exe", L"1", 500, title::MUSIC};
constexpr ProgramImage kMovie{L"\\ResidentFlash\\System\\Movie.exe", L"1", 300, title::MOVIE};
constexpr ProgramImage kLumipic{L"\\ResidentFlash\\System\\Lumipic.exe", L"1", 300, title::PHOTO};
constexpr ProgramImage kTelmo{L"\\ResidentFlash\\System\\Telmo.exe", L"1", 300, title::TELMO};
constexpr ProgramImage kDmb{L"\\ResidentFlash\\System\\DMB.exe", L"1", 500, title::DMB};
// The DMB program without its split view beside the navigation.
constexpr ProgramImage kDmbFull{L"\\ResidentFlash\\System\\DMB.exe", L"0", 300, title::DMB};
// The popup's command line is its kind in decimal.
constexpr ProgramImage kPopup{L"\\ResidentFlash\\System\\Popup.exe", nullptr, 500, title::POPUP};
constexpr ProgramImage kSwiftbar{L"\\ResidentFlash\\System\\Swiftbar.exe", L"1", 300,
                                 title::SWIFTBAR};
constexpr ProgramImage kUpgradeView{L"\\ResidentFlash\\System\\UpgradeView.exe", L"1", 300,
                                    title::UPGRADE};
constexpr ProgramImage kFactory{L"\\ResidentFlash\\System\\Factory.exe", L"1", 300, kNone};
// The screen saver's command line is the slide interval in decimal.
constexpr ProgramImage kScreenSaver{L"\\ResidentFlash\\System\\ScreenSaver.exe", nullptr, 0, kNone};
constexpr ProgramImage kTpegDecoder{L"\\ResidentFlash\\System\\OmbrelTDMB\\TpegParser.EXE", L"K", 0,
                                    kNone};
constexpr ProgramImage kTraviq{L"\\ResidentFlash\\System\\OmbrelTDMB\\Traviq.exe", L"1", 500,
                               kNone};
constexpr ProgramImage kNaviLogo{L"\\ResidentFlash\\System\\QarviFakeLogo.exe", L"", 200, kNone};
constexpr ProgramImage kNavi{L"\\SDMMC DISK\\Routima_Qarvi\\Bin\\Qarvi_DMU.exe", L"1", 1000,
                             title::NAVIGATION};
constexpr ProgramImage kTrip{L"\\SDMMC DISK\\Trip\\trip.exe", L"", 0, kNone};
// Started without a wait or a look-up when the car reverses.
constexpr ProgramImage kRevguide{L"\\ResidentFlash\\System\\Revguide.exe", L"1", 0, kNone};

} // namespace program
} // namespace launcher
