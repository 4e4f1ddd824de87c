// What the messaging peer program and its tests agree on: the command
// line, the log lines and the record the fake controller answers with.
//
//   MessagingPeer.exe <title> <log path> [hang]
//
// The peer opens a window with <title> and appends one line per message
// that reaches it to <log path> (shared by every peer of a test, so the
// lines of synchronous sends come in delivery order):
//
//   <title> C2G <wParam> <lParam>        "CONTROLLER_TO_GUI_MSG"
//   <title> G2C <wParam> <lParam>        "GUI_TO_CONTROLLER_MSG"
//   <title> CLOSE_DMB <wParam> <lParam>  "CLOSE_DMB_APPLICATION"
//   <title> COPY <wParam> <code> <size> <checksum>
//           wParam as C2G, G2C or its number
//   <title> RECORD <code> volume <n> mute <0|1> speed <0|1>
//           after the COPY line of a settings record (204 bytes)
//
// With the title "CONTROLLER" it also plays the controller: on the code
// MUSIC_GUI_INIT from a GUI it answers the window "MUSIC_WINDOW" with
// the record copied once on the wrong channel (G2C id), a channel-form
// post (music channel 1, code 155) and the record on the right channel
// (C2G id), then logs "<title> ANSWERED". With "hang" the peer stops
// answering at the first message it is sent.
#pragma once

#include <windows.h>

#include "common/settings_record.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace messaging_peer {

constexpr const wchar_t* kImage = L"D:\\ResidentFlash\\System\\MessagingPeer.exe";

constexpr uint32_t kMusicGuiInit = 144;
constexpr uint32_t kMusicSetup = 197;
constexpr WPARAM kMusicChannel = 1;
constexpr LPARAM kPlayStarted = 155;

// A record every field of which differs from the defaults.
inline ipc::SettingsRecord TestRecord() {
    ipc::SettingsRecord record;
    record.bFmtOn = 1;
    record.nFmtFreq = 929;
    record.nSystemVolume = 7;
    record.nMusicVolume = 12;
    record.nSlideTime = 3000;
    record.nStartMenu = 3;
    record.nCurrentScreen = 3;
    record.reserved200 = 0x5A5AA5A5;
    return record;
}

// FNV-1a of the bytes, as the log shows it.
inline uint32_t Checksum(const void* data, size_t size) {
    uint32_t hash = 2166136261u;
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 16777619u;
    return hash;
}

inline std::string CopyLine(const std::string& title, const char* channel, uint32_t code,
                            const void* data, size_t size) {
    char line[160];
    std::snprintf(line, sizeof(line), "%s COPY %s %u %u %08x", title.c_str(), channel, code,
                  static_cast<unsigned>(size), Checksum(data, size));
    return line;
}

inline std::string RecordLine(const std::string& title, uint32_t code,
                              const ipc::SettingsRecord& record) {
    char line[160];
    std::snprintf(line, sizeof(line), "%s RECORD %u volume %d mute %u speed %u", title.c_str(),
                  code, static_cast<int>(record.nSystemVolume), record.bMute, record.bSpeedVolume);
    return line;
}

} // namespace messaging_peer
