#include "music_frame_actions.h"

#include "music_layout.h"
#include "music_view_window.h"

#include "storage/storage_helpers.h"

#include "common/storage_paths.h"
#include "ipc/gui_message_global.h"

#include <ce/debug.h>

namespace music {

player::ListRowImages MusicListImages() {
    return {music_image::kPlayedMark, music_image::kFolderIcon};
}

MusicFrameActions::MusicFrameActions(CWnd& frame)
    : m_frame(frame), m_albumArt(m_picture, storage::kAlbumArtFile) {}

void MusicFrameActions::PostToController(uint32_t code, int32_t value) {
    g_MessageGlobal.postMessageToController(static_cast<int>(code), value);
}

void MusicFrameActions::SendToController(uint32_t code, int32_t value) {
    g_MessageGlobal.sendMessageToController(static_cast<int>(code), value);
}

void MusicFrameActions::SendValue(uint32_t code, int32_t value) {
    g_MessageGlobal.sendToControllerWithData(static_cast<int>(code), sizeof value, &value);
}

void MusicFrameActions::SendPath(uint32_t code, const std::wstring& path) {
    g_MessageGlobal.sendToControllerWithData(
        static_cast<int>(code), static_cast<int>(path.size() * sizeof(wchar_t)), path.data());
}

void MusicFrameActions::StartTimer(uint32_t id, uint32_t periodMs) {
    if (m_frame.SetTimer(id, periodMs, nullptr) == 0)
        NKDbgPrintfW(L"\nMUSIC___SetTimer %u failed: %lu", id, GetLastError());
}

void MusicFrameActions::KillTimer(uint32_t id) {
    m_frame.KillTimer(id);
}

void MusicFrameActions::Wait(uint32_t ms) {
    Sleep(ms);
}

SYSTEMTIME MusicFrameActions::LocalTime() {
    SYSTEMTIME time;
    GetLocalTime(&time);
    return time;
}

bool MusicFrameActions::FileExists(const CString& path) {
    return ::FileExists(path) != 0;
}

CUL2DItemList MusicFrameActions::ListFolder(const CString& folder) {
    return ListMediaFolder(folder, kMediaAudio, MusicListImages());
}

void MusicFrameActions::StartLoader() {
    m_loader.Start(m_frame.GetSafeHwnd(), kMediaAudio, MusicListImages());
}

bool MusicFrameActions::LookForAlbumArt(const std::wstring& path) {
    return m_albumArt.LookFor(path);
}

void MusicFrameActions::Redraw(const MusicScreen& screen, MusicRedraw what, int index) {
    RedrawMusicScreen(screen, what, index);
}

} // namespace music
