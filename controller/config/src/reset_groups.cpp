#include "config/reset_groups.h"

namespace controller {

namespace {

void ResetSound(ipc::SettingsRecord& r) {
    r.bSpeedVolume = 0;
    r.bMute = 0;
    r.nSystemVolume = factory::kSystemVolume;
    r.reserved84 = 0;
    r.reserved85 = 0;
    r.bDmbMute = 0;
    r.nMusicVolume = factory::kMediaVolume;
    r.nMovieVolume = factory::kMediaVolume;
    r.nDmbVolume = factory::kMediaVolume;
    r.bMultiSound = 1;
}

void ResetFmTransmitter(ipc::SettingsRecord& r) {
    r.bFmtOn = 0;
    r.bFmtSoundMode = 0;
    r.nFmtFreq = factory::kFmFrequency;
}

void ResetBrightness(ipc::SettingsRecord& r) {
    r.bAutoBright = 0;
    r.nBrightSys = factory::kBrightness;
    r.nDayBright = factory::kBrightness;
    r.nNightBright = factory::kNightBrightness;
    r.nAmHour = factory::kDayStartHour;
    r.nPmHour = factory::kNightStartHour;
    r.nAmMinute = factory::kMinute;
    r.nPmMinute = factory::kMinute;
}

void ResetScreen(ipc::SettingsRecord& r) {
    r.bSpeedVolume = 0;
    r.bScreenSaver = 0;
    r.reserved116 = 0;
    r.bRearCamOn = 0;
    r.bRevguideOn = 1;
    r.bTripOn = 0;
    r.nStartMenu = factory::kStartMenu;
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
