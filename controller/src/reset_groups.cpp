#include "reset_groups.h"

namespace controller {

namespace {

void ResetSound(ipc::SettingsRecord& r) {
    r.bSpeedVolume = 0;
    r.bMute = 0;
    r.nSystemVolume = 8;
    r.reserved84 = 0;
    r.reserved85 = 0;
    r.bDmbMute = 0;
    // The players report their own 0-10 volume once they change it.
    r.nMusicVolume = 18;
    r.nMovieVolume = 18;
    r.nDmbVolume = 18;
    r.bMultiSound = 1;
}

void ResetFmTransmitter(ipc::SettingsRecord& r) {
    r.bFmtOn = 0;
    r.bFmtSoundMode = 0;
    r.nFmtFreq = 875;
}

void ResetBrightness(ipc::SettingsRecord& r) {
    r.bAutoBright = 0;
    r.nBrightSys = 10;
    r.nDayBright = 10;
    r.nNightBright = 5;
    r.nAmHour = 8;
    r.nPmHour = 7;
    r.nAmMinute = 0;
    r.nPmMinute = 0;
}

void ResetScreen(ipc::SettingsRecord& r) {
    r.bSpeedVolume = 0;
    r.bScreenSaver = 0;
    r.reserved116 = 0;
    r.bRearCamOn = 0;
    r.bRevguideOn = 1;
    r.bTripOn = 0;
    r.nStartMenu = ipc::kStartMainMenu;
    r.bWarnScreen = 1;
}

void ResetPhoto(ipc::SettingsRecord& r) {
    r.nSlideTime = 5000;
    r.nPhotoRotation = 0;
    r.bPhotoFileName = 1;
}

} // namespace

void ApplyResetGroups(ipc::SettingsRecord& record, ResetGroups groups) {
    if (groups & kResetSound)
        ResetSound(record);
    if (groups & kResetFmTransmitter)
        ResetFmTransmitter(record);
    if (groups & kResetBrightness)
        ResetBrightness(record);
    if (groups & kResetScreen)
        ResetScreen(record);
    if (groups & kResetPhoto)
        ResetPhoto(record);
}

} // namespace controller
