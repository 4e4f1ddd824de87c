#include "config/startup_settings.h"

#include "board/board_tables.h"
#include "config/brightness_rule.h"

namespace controller {

void ApplyBrightnessRule(const ipc::SettingsRecord& record, BoardControl& board, int hour) {
    const int level = BrightnessLevel(record, hour);
    if (level >= 0 && level <= 10)
        board.SetBrightness(level);
}

void ApplySystemVolume(const ipc::SettingsRecord& record, BoardControl& board) {
    board.SetVolumeLevel(record.bMute == 1 ? 0 : record.nSystemVolume);
}

void ApplyFmTransmitter(const ipc::SettingsRecord& record, BoardControl& board) {
    if (record.bFmtOn == 1)
        board.TuneFmt(FmtFrequencyMhz(record.nFmtFreq));
    else
        board.SetFmtPower(false);
}

void ClearRunTimeStates(ipc::SettingsRecord& record) {
    record.bRearCamOn = 0;
    record.bMoviePlayPending = 0;
    record.bVoiceGuide = 0;
}

void LoadAndApplyAtStartup(ConfigStore& store, BoardControl& board, StorageProbe& storage,
                           int hour) {
    ipc::SettingsRecord& record = store.Record();
    store.Load(kResetAll, true);
    ClearRunTimeStates(record);
    ApplySystemVolume(record, board);
    ApplyBrightnessRule(record, board, hour);

    const bool fmtOn = record.bFmtOn == 1;
    record.bFmtOn = fmtOn ? 1 : 0;
    ApplyFmTransmitter(record, board);
    board.SetAudioSource(AudioSourceFor(AudioPath::kStartup, fmtOn, record.bFmtSoundMode));

    record.bSdPresent = storage.IsSdPresent() ? 1 : 0;
    record.bUsbPresent = storage.IsUsbPresent() ? 1 : 0;
    record.nSdUsedPercent = storage.SdUsedPercent();
    if (record.bSdPresent == 1)
        record.bSdLocked = storage.IsSdLocked() ? 1 : 0;
    store.Write();
}

void LoadAndApplyOnCreate(ConfigStore& store, BoardControl& board, StorageProbe& storage,
                          int hour) {
    ipc::SettingsRecord& record = store.Record();
    store.Load(kResetAllButPhoto, false);
    ClearRunTimeStates(record);
    ApplySystemVolume(record, board);
    ApplyBrightnessRule(record, board, hour);
    record.bSdPresent = storage.IsSdPresent() ? 1 : 0;
    record.bUsbPresent = storage.IsUsbPresent() ? 1 : 0;
    record.nSdUsedPercent = storage.SdUsedPercent();
}

} // namespace controller
