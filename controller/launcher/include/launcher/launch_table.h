// The programs the controller starts: image, CE command line (arguments
// only) and the wait right after a successful start.
#pragma once

#include <cstdint>

namespace launcher {

struct ProgramImage {
    const wchar_t* image;
    const wchar_t* arguments;
    uint32_t waitMs;
};

namespace program {

constexpr ProgramImage kHubdeck{L"\\ResidentFlash\\System\\Hubdeck.exe", L"1", 300};
constexpr ProgramImage kSetting{L"\\ResidentFlash\\System\\Setting.exe", L"1", 1000};
constexpr ProgramImage kMusic{L"\\ResidentFlash\\System\\Music.exe", L"1", 500};
constexpr ProgramImage kMovie{L"\\ResidentFlash\\System\\Movie.exe", L"1", 300};
constexpr ProgramImage kLumipic{L"\\ResidentFlash\\System\\Lumipic.exe", L"1", 300};
constexpr ProgramImage kTelmo{L"\\ResidentFlash\\System\\Telmo.exe", L"1", 300};
constexpr ProgramImage kDmb{L"\\ResidentFlash\\System\\DMB.exe", L"1", 500};
// The DMB program without its split view beside the navigation.
constexpr ProgramImage kDmbFull{L"\\ResidentFlash\\System\\DMB.exe", L"0", 300};
// The popup's command line is its kind in decimal.
constexpr ProgramImage kPopup{L"\\ResidentFlash\\System\\Popup.exe", nullptr, 500};
constexpr ProgramImage kSwiftbar{L"\\ResidentFlash\\System\\Swiftbar.exe", L"1", 300};
constexpr ProgramImage kUpgradeView{L"\\ResidentFlash\\System\\UpgradeView.exe", L"1", 300};
constexpr ProgramImage kFactory{L"\\ResidentFlash\\System\\Factory.exe", L"1", 300};
// The screen saver's command line is the slide interval in decimal.
constexpr ProgramImage kScreenSaver{L"\\ResidentFlash\\System\\ScreenSaver.exe", nullptr, 0};
constexpr ProgramImage kTpegDecoder{L"\\ResidentFlash\\System\\OmbrelTDMB\\TpegParser.EXE", L"K",
                                    0};
constexpr ProgramImage kTraviq{L"\\ResidentFlash\\System\\OmbrelTDMB\\Traviq.exe", L"1", 500};
constexpr ProgramImage kNaviLogo{L"\\ResidentFlash\\System\\QarviFakeLogo.exe", L"", 200};
constexpr ProgramImage kNavi{L"\\SDMMC DISK\\Routima_Qarvi\\Bin\\Qarvi_DMU.exe", L"1", 1000};
constexpr ProgramImage kTrip{L"\\SDMMC DISK\\Trip\\trip.exe", L"", 0};

} // namespace program
} // namespace launcher
