// Every object of the controller, made in one place in the order the
// modules depend on each other, and brought up in a fixed order by
// StartController before the frame exists.
#pragma once

#include "board/win32/board_io.h"

#include "board/board_modules.h"
#include "config/config_store.h"
#include "launcher/global.h"
#include "main_gui/main_gui_controller.h"
#include "media/win32/avplay_media_player.h"
#include "media/movie_controller.h"
#include "media/music_controller.h"
#include "messaging/controller_message_global.h"
#include "frame/module_chain.h"
#include "dmb/dmb_controller.h"
#include "navi/navi_controller.h"
#include "telmo/telmo_controller.h"
#include "picture/photo_controller.h"
#include "popup/popup_controller.h"
#include "remote/remote_controller.h"
#include "services/win32/win32_clock.h"
#include "rear_cam/rear_cam_controller.h"
#include "trip/trip_controller.h"
#include "services/win32/win32_files.h"
#include "services/win32/win32_frame.h"
#include "services/win32/win32_messages.h"
#include "services/win32/win32_processes.h"
#include "services/win32/win32_windows.h"
#include "board/storage_probe.h"
#include "setting/player_settings_files.h"
#include "setting/setting_controller.h"
#include "storage_watch/win32/storage_watch_module.h"
#include "switch/switch_table.h"

#include "common/settings_record.h"
#include "sound/wave_sound.h"

class CMainFrame;

struct ControllerObjects {
    ipc::SettingsRecord settings;
    controller::ConfigStore configStore{settings};
    BoardIO board;
    controller::StorageProbe storage;
    controller::ModuleChain modules;

    // The services every module shares, over the window cache.
    controller::Win32Windows windows{controller::g_MessageGlobal};
    controller::Win32Messages messages{controller::g_MessageGlobal};
    controller::Win32Processes processes;
    controller::Win32Files files;
    controller::Win32Frame frame{controller::g_MessageGlobal};
    controller::Win32Clock clock;
    controller::Services Services() { return {windows, messages, processes, files, board, frame}; }

    // The launcher and window control, its flags cleared, and the
    // screen-switch table over it.
    launcher::Global global{Services(), settings};
    screen_switch::SwitchTable switchTable{global, Services()};

    // The one media control object, created and deleted with the frame.
    controller::AvplayMediaPlayer media;

    // The modules.
    controller::NaviController navi{
        settings, global, {windows, messages, frame, board, configStore, media}};
    controller::MainGUIController mainGui{settings, global, windows, frame};
    picture::PhotoController photo{settings, global, {windows, messages, configStore, files}};
    controller::MusicController music{{settings, media, messages, windows, navi, global}};
    controller::MovieController movie{{settings, media, messages, windows, navi, global}};
    controller::TelmoController telmo{settings, windows, messages, board};
    controller::RearCamController rearCam{settings,
                                          {windows, messages, processes, board, frame, movie,
                                           [this] { setting.ApplyBrightnessRule(); }}};
    controller::DMBController dmb{settings, global, {windows, messages, frame, configStore}};
    storage_watch::StorageWatchModule storageWatch{
        settings, global, {storage, windows, messages, frame, configStore}};
    // Never destroyed: the speed-dependent volume's thread may run until
    // the process ends.
    controller::BoardModules& boardModules =
        *new controller::BoardModules(settings, global, {windows, messages, board, configStore});
    setting::StoredPlayerSettingsFiles playerFiles;
    setting::SettingController setting{settings,
                                       global,
                                       {windows, messages, frame, board, configStore, clock,
                                        storage, playerFiles, files, navi,
                                        boardModules.speedVolume}};
    popup::PopupController popup{settings,
                                 global,
                                 {windows, messages, files, board,
                                  [this] { return storage.SdTotalFreeBytes(); },
                                  [this] { setting.FactoryReset(); }}};
    remote::RemoteController remote{
        settings,
        global,
        setting,
        {windows, messages, frame, board, configStore, boardModules.speedVolume, navi, dmb}};
    trip::TRIPController trip{settings,
                              global,
                              {windows, messages, board,
                               [this](uint32_t key) { remote.OnKey(key); },
                               [this](bool on) { remote.Mute(on); }}};

    // Registered message ids.
    UINT msgGuiToController = 0;
    UINT msgControllerToGui = 0;
    UINT msgDeviceBroadcast = 0;
    UINT msgQarvi = 0;
    UINT msgCloseDmb = 0;
    UINT msgNaviBroadcast = 0;

    CMainFrame* mainFrame = nullptr;

    // The key click; the remote keys play it, and the frame hands it the
    // wave-out notifications of its device.
    CWaveSound clickSound;
};

// The one set of controller objects.
ControllerObjects& Controller();

// Brings the objects up in order: the settings applied to the board
// before anything else, then the message ids and the window cache, then
// the modules in their slots. Runs before the frame is created.
void StartController(ControllerObjects& objects);
