// The settings module's resets of the screen group, the factory mode that
// hands the unit to the factory program, and the factory reset.
#include "setting/setting_controller.h"

#include "board/board_tables.h"
#include "config/reset_groups.h"

#include "common/storage_paths.h"
#include "common/window_titles.h"

namespace setting {

void SettingController::OnResetScreen(int32_t) {
    controller::ApplyResetGroups(m_record, controller::kResetScreen);
    Write();
    SendRecordToAll();
}

void SettingController::OnFactoryMode(int32_t) {
    m_global.RunFactory();
    m_global.CloseMovie();
    m_global.CloseMusic();
    m_global.CloseDMB();
    m_global.ClosePhoto();
    m_global.CloseHubdeck();
    m_global.CloseSetting();
    m_global.CloseRevguide();
    if (m_closeGps)
        m_closeGps();
    // Posted: this runs inside the frame's module chain, and a frame
    // destroyed here would run the rest of the chain on a freed object.
    m_services.windows.Lookup(PeerWindow::kController);
    m_services.messages.PostClose(PeerWindow::kController);
}

void SettingController::FactoryReset() {
    controller::ApplyResetGroups(m_record, controller::kResetAllButPhoto);
    Write();
    m_services.board.SetVolumeLevel(kResetVolume);
    m_services.board.SetFmtPower(false);
    m_services.board.SetAudioSource(
        controller::AudioSourceFor(controller::AudioPath::kSoundReset, false, 0));
    SendRecord(PeerWindow::kSetting);
    SendRecord(PeerWindow::kSetting);

    // A program asked to close may write its files until its process has
    // ended (a player's late position notice rewrites its position file,
    // the DMB program saves DMB.cfg as it closes), so its files go after
    // it.
    using launcher::Global;
    if (m_global.IsRunning(PeerWindow::kMovie))
        m_global.CloseAndAwaitEnd(PeerWindow::kMovie, &Global::CloseMovie, kProgramEndLimitMs);
    m_services.files.RemoveFile(storage::kMovieFile);
    m_services.files.RemoveFile(storage::kMovieTimeFile);
    if (m_global.IsRunning(PeerWindow::kMusic))
        m_global.CloseAndAwaitEnd(PeerWindow::kMusic, &Global::CloseMusic, kProgramEndLimitMs);
    m_services.files.RemoveFile(storage::kMusicFile);
    m_services.files.RemoveFile(storage::kMusicTimeFile);
    if (m_global.IsDmbUp())
        m_global.CloseAndAwaitEnd(PeerWindow::kDmb, &Global::CloseDMB, kProgramEndLimitMs);
    if (m_global.IsRunning(PeerWindow::kNavi))
        m_global.CloseNavi();
    // The numbered channel files stay.
    m_services.files.RemoveFile(storage::kDmbFile);
    m_services.files.RemoveFile(storage::kEnsembleDatabaseFile);
    m_services.files.RemoveFile(storage::kChannelFile);
    m_services.files.DeleteTree(storage::kSdUserDir);
    m_global.SetSettingReturn(ipc::kScreenMainMenu);
}

} // namespace setting
