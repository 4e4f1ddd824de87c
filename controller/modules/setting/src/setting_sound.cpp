// The settings module's sound: the system volume and mute, the media
// volume during voice guidance, the FM transmitter, the sound reset with
// the players' own files.
#include "setting/setting_controller.h"

#include "setting/setting_values.h"

#include "board/board_tables.h"
#include "config/reset_groups.h"

#include "common/message_codes.h"

namespace setting {

namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;

using controller::AudioPath;
using controller::AudioSourceFor;
using controller::FmtFrequencyMhz;

void SettingController::VolumeUp() {
    if (m_record.nSystemVolume < kMaxLevel)
        ++m_record.nSystemVolume;
    m_services.board.SetVolumeLevel(m_record.nSystemVolume);
    KeepUserVolume();
    Write();
    Answer(c2g::CONTROLLER_2_SETTING_VOLUME, m_record.nSystemVolume);
}

void SettingController::VolumeDown() {
    if (m_record.nSystemVolume < 1) {
        m_record.bMute = 1;
        m_record.nSystemVolume = 0;
    } else {
        --m_record.nSystemVolume;
    }
    m_services.board.SetVolumeLevel(m_record.nSystemVolume);
    KeepUserVolume();
    Write();
}

void SettingController::AfterVolumeStep() {
    TellNavigationVolume();
    if (FindDmbWindow())
        m_services.messages.Send(PeerWindow::kDmb, c2g::CONTROLLER_2_DMB_VOLUME_CHANGED, 0);
    SendRecordToMediaPrograms();
}

void SettingController::OnIncreaseVolume(int32_t) {
    m_record.bMute = 0;
    VolumeUp();
    AfterVolumeStep();
}

void SettingController::OnDecreaseVolume(int32_t) {
    m_record.bMute = 0;
    VolumeDown();
    AfterVolumeStep();
}

void SettingController::OnSystemVolumeLevel(int32_t argument) {
    const int32_t level = *SettingArgument(g2c::SET_GUI_SYSTEMVOLUME_LEVEL, argument);
    m_record.nSystemVolume = level;
    m_record.bMute = 0;
    m_services.board.SetVolumeLevel(level);
    KeepUserVolume();
    TellNavigationVolume();
    Write();
    Answer(c2g::CONTROLLER_2_SETTING_VOLUME, level);
    SendRecordToMediaPrograms();
}

void SettingController::OnMultiSound(int32_t argument) {
    m_record.bMultiSound =
        static_cast<uint8_t>(*SettingArgument(g2c::SET_GUI_MULTISOUND_MODE, argument));
    Write();
    m_services.mediaVolume.ApplyMediaVolume();
    Answer(c2g::CONTROLLER_2_GUI_MULTISOUND_MODE, m_record.bMultiSound);
    if (FindDmbWindow())
        m_services.messages.Post(PeerWindow::kDmb, c2g::CONTROLLER_2_GUI_MULTISOUND_MODE,
                                 m_record.bMultiSound);
}

void SettingController::OnFmtMode(int32_t argument) {
    const bool on = *SettingArgument(g2c::SET_GUI_FMT_MODE, argument) == 1;
    m_record.bFmtOn = on ? 1 : 0;
    if (on)
        m_services.board.TuneFmt(FmtFrequencyMhz(m_record.nFmtFreq));
    else
        m_services.board.SetFmtPower(false);
    m_services.board.SetAudioSource(
        AudioSourceFor(AudioPath::kFmtMode, on, m_record.bFmtSoundMode));
    Write();
    for (PeerWindow window : {PeerWindow::kSetting, PeerWindow::kMovie, PeerWindow::kMusic})
        m_services.messages.Post(window, c2g::CONTROLLER_2_GUI_FMT_MODE, m_record.bFmtOn);
    SendRecordToAll();
    SendRecord(PeerWindow::kPhoto);
}

void SettingController::OnFmtFrequency(int32_t argument) {
    m_record.nFmtFreq = *SettingArgument(g2c::SET_GUI_FMT_FREQ, argument);
    Write();
    if (m_record.bFmtOn == 1)
        m_services.board.TuneFmt(FmtFrequencyMhz(m_record.nFmtFreq));
    m_services.messages.PostToAll(c2g::CONTROLLER_2_GUI_FMT_FREQ, m_record.nFmtFreq);
    SendRecordToAll();
}

void SettingController::OnFmtSoundMode(int32_t argument) {
    m_record.bFmtSoundMode =
        static_cast<uint8_t>(*SettingArgument(g2c::SET_GUI_FMTSOUND_MODE, argument));
    m_services.board.SetAudioSource(
        AudioSourceFor(AudioPath::kFmtSoundMode, m_record.bFmtOn == 1, m_record.bFmtSoundMode));
    Write();
    m_services.messages.PostToAll(c2g::CONTROLLER_2_GUI_FMTSOUND_MODE, m_record.bFmtSoundMode);
}

void SettingController::OnResetSound(int32_t) {
    controller::ApplyResetGroups(m_record, controller::kResetSound);
    TellNavigationVolume();
    controller::ApplyResetGroups(m_record, controller::kResetFmTransmitter);
    Write();
    m_services.board.SetVolumeLevel(kResetVolume);
    m_services.board.SetFmtPower(false);
    m_services.board.SetAudioSource(AudioSourceFor(AudioPath::kSoundReset, false, 0));
    SendRecordToAll();
    ResetPlayerVolumes();
}

// A running player resets its own volume and reports it; the files of
// the others are rewritten.
void SettingController::ResetPlayerVolumes() {
    if (m_global.IsRunning(PeerWindow::kMovie))
        m_services.messages.Post(PeerWindow::kMovie, c2g::CONTROLLER_2_GUI_SOUND_RESET, 0);
    else
        m_services.playerFiles.ResetMovieVolume();
    if (m_global.IsRunning(PeerWindow::kMusic))
        m_services.messages.Post(PeerWindow::kMusic, c2g::CONTROLLER_2_GUI_SOUND_RESET, 0);
    else
        m_services.playerFiles.ResetMusicVolume();
    if (FindDmbWindow())
        m_services.messages.Post(PeerWindow::kDmb, c2g::CONTROLLER_2_GUI_SOUND_RESET, 0);
    else
        m_services.playerFiles.ResetDmbVolume();
}

} // namespace setting
