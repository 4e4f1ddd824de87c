// The controller's settings record: file image of "\DataStorage\ConfigData.cfg"
// and the payload of the settings-record WM_COPYDATA codes. 204 bytes,
// little-endian, no header. Constructing it gives the default image, which
// the media programs also use for their copies before the first record
// arrives.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ipc {

// nCurrentScreen values.
enum CurrentScreen : int32_t {
    kScreenMainMenu = 0,
    kScreenSettings = 1,
    kScreenMovie = 2,
    kScreenMusic = 3,
    kScreenPhoto = 4,
    kScreenTelmo = 5,
    kScreenPopup = 6,
    kScreenScreenSaver = 7,
    kScreenDmb = 8,
    kScreenNavigation = 9,
};

// nStartMenu values.
enum StartMenu : int32_t {
    kStartMainMenu = 0,
    kStartNavigation = 1,
    kStartDmb = 2,
    kStartMusic = 3,
};

// nDmbLayout values.
enum DmbLayout : int32_t {
    kDmbLayoutNormal = 0,
    kDmbLayoutFull = 1,
    kDmbLayoutSplit = 2,  // beside the navigation, DMB at x 400
    kDmbLayoutSplit2 = 3, // beside the navigation, DMB from x 200
};

struct SettingsRecord {
    uint8_t bFmtOn = 0;        // FM transmitter on
    uint8_t bFmtSoundMode = 0; // FM transmitter sound mode 0/1
    uint8_t reserved2[6] = {};
    int32_t nFmtFreq = 0; // FM frequency in 0.1 MHz
    uint8_t reserved12[16] = {};
    uint8_t bAutoBright = 0; // 1 automatic day/night brightness
    uint8_t reserved29[3] = {};
    int32_t nBrightSys = 0;   // manual brightness 0-10
    int32_t nDayBright = 0;   // day brightness 0-10
    int32_t nNightBright = 0; // night brightness 0-10
    int32_t nAmHour = 0;      // hour at which day starts, 0-12
    int32_t nPmHour = 0;      // afternoon hour at which night starts, 0-12
    int32_t nAmMinute = 0;    // kept, not used
    int32_t nPmMinute = 0;    // kept, not used
    int32_t nAnnunciator = 0;
    int32_t nDmbFullToggle = -1;   // last DMB layout chosen by the remote
    int32_t nSlideTime = 5000;     // slide-show interval in ms
    int32_t nPhotoRotation = 0;    // 0-3
    uint8_t bPhotoFileName = 1;    // show the file name in the full-screen photo
    uint8_t bMoviePlayPending = 0; // a movie play request held while the rear camera is on
    uint8_t bSpeedVolume = 0;      // speed-dependent volume on
    uint8_t bMute = 0;             // system mute
    int32_t nSystemVolume = 0;     // 0-10
    uint8_t reserved84 = 0;
    uint8_t reserved85 = 0;
    uint8_t bDmbMute = 0;
    uint8_t reserved87 = 0;
    int32_t nMusicVolume = 0;   // as last reported by the music program
    int32_t nMovieVolume = 0;   // as last reported by the movie program
    int32_t nDmbVolume = 0;     // as last reported by the DMB program
    uint8_t bVoiceGuide = 0;    // navigation voice guidance is speaking
    uint8_t bMultiSound = 0;    // media keeps its volume during voice guidance
    uint8_t bSdPresent = 0;     // run-time state
    uint8_t bSdLocked = 0;      // run-time state
    int32_t nSdUsedPercent = 0; // run-time state
    uint8_t bUsbPresent = 0;    // run-time state
    uint8_t reserved109[3] = {};
    int32_t bScreenSaver = 0; // 0/1, a 32-bit field
    uint8_t reserved116 = 0;
    uint8_t bRearCamOn = 0;  // run-time state
    uint8_t bRevguideOn = 0; // parking guide lines in reverse gear
    uint8_t bTripOn = 0;     // trip program enabled
    int32_t nStartMenu = 0;  // a StartMenu value
    uint8_t reserved124[4] = {};
    uint8_t bWarnScreen = 0; // warning popup before DMB and movie
    uint8_t bNavActive = 0;  // the navigation reported itself active
    uint8_t reserved130[2] = {};
    int32_t nVoiceRequest = 0; // pending voice-guidance request 1 or 2
    uint8_t bNavShown = 0;     // the navigation reported itself shown
    uint8_t reserved137[3] = {};
    int32_t reserved140[5] = {1, 1, 1, 1, 1};
    int32_t nDmbLayout = kDmbLayoutFull;
    int32_t reserved164[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    int32_t nCurrentScreen = kScreenMainMenu; // a CurrentScreen value
    int32_t reserved200 = 0;
};

constexpr size_t kSettingsRecordSize = 204;

static_assert(sizeof(SettingsRecord) == kSettingsRecordSize, "settings record is 204 bytes");
static_assert(offsetof(SettingsRecord, bFmtOn) == 0);
static_assert(offsetof(SettingsRecord, bFmtSoundMode) == 1);
static_assert(offsetof(SettingsRecord, nFmtFreq) == 8);
static_assert(offsetof(SettingsRecord, bAutoBright) == 28);
static_assert(offsetof(SettingsRecord, nBrightSys) == 32);
static_assert(offsetof(SettingsRecord, nDayBright) == 36);
static_assert(offsetof(SettingsRecord, nNightBright) == 40);
static_assert(offsetof(SettingsRecord, nAmHour) == 44);
static_assert(offsetof(SettingsRecord, nPmHour) == 48);
static_assert(offsetof(SettingsRecord, nAmMinute) == 52);
static_assert(offsetof(SettingsRecord, nPmMinute) == 56);
static_assert(offsetof(SettingsRecord, nAnnunciator) == 60);
static_assert(offsetof(SettingsRecord, nDmbFullToggle) == 64);
static_assert(offsetof(SettingsRecord, nSlideTime) == 68);
static_assert(offsetof(SettingsRecord, nPhotoRotation) == 72);
static_assert(offsetof(SettingsRecord, bPhotoFileName) == 76);
static_assert(offsetof(SettingsRecord, bMoviePlayPending) == 77);
static_assert(offsetof(SettingsRecord, bSpeedVolume) == 78);
static_assert(offsetof(SettingsRecord, bMute) == 79);
static_assert(offsetof(SettingsRecord, nSystemVolume) == 80);
static_assert(offsetof(SettingsRecord, reserved84) == 84);
static_assert(offsetof(SettingsRecord, reserved85) == 85);
static_assert(offsetof(SettingsRecord, bDmbMute) == 86);
static_assert(offsetof(SettingsRecord, nMusicVolume) == 88);
static_assert(offsetof(SettingsRecord, nMovieVolume) == 92);
static_assert(offsetof(SettingsRecord, nDmbVolume) == 96);
static_assert(offsetof(SettingsRecord, bVoiceGuide) == 100);
static_assert(offsetof(SettingsRecord, bMultiSound) == 101);
static_assert(offsetof(SettingsRecord, bSdPresent) == 102);
static_assert(offsetof(SettingsRecord, bSdLocked) == 103);
static_assert(offsetof(SettingsRecord, nSdUsedPercent) == 104);
static_assert(offsetof(SettingsRecord, bUsbPresent) == 108);
static_assert(offsetof(SettingsRecord, bScreenSaver) == 112);
static_assert(offsetof(SettingsRecord, reserved116) == 116);
static_assert(offsetof(SettingsRecord, bRearCamOn) == 117);
static_assert(offsetof(SettingsRecord, bRevguideOn) == 118);
static_assert(offsetof(SettingsRecord, bTripOn) == 119);
static_assert(offsetof(SettingsRecord, nStartMenu) == 120);
static_assert(offsetof(SettingsRecord, bWarnScreen) == 128);
static_assert(offsetof(SettingsRecord, bNavActive) == 129);
static_assert(offsetof(SettingsRecord, nVoiceRequest) == 132);
static_assert(offsetof(SettingsRecord, bNavShown) == 136);
static_assert(offsetof(SettingsRecord, reserved140) == 140);
static_assert(offsetof(SettingsRecord, nDmbLayout) == 160);
static_assert(offsetof(SettingsRecord, reserved164) == 164);
static_assert(offsetof(SettingsRecord, nCurrentScreen) == 196);
static_assert(offsetof(SettingsRecord, reserved200) == 200);

} // namespace ipc
