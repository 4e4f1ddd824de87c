#include "movie_frame_actions.h"

#include "movie_layout.h"
#include "movie_view_window.h"

#include "storage/storage_helpers.h"

#include "common/payloads.h"
#include "ipc/gui_message_global.h"

#include <ce/debug.h>

namespace movie {

namespace {

player::ListRowImages MovieListImages() {
    return {movie_image::kPlayedMark, movie_image::kFolderIcon};
}

} // namespace

MovieFrameActions::MovieFrameActions(CWnd& frame) : m_frame(frame) {}

void MovieFrameActions::PostToController(uint32_t code, int32_t value) {
    g_MessageGlobal.postMessageToController(static_cast<int>(code), value);
}

void MovieFrameActions::SendToController(uint32_t code, int32_t value) {
    g_MessageGlobal.sendMessageToController(static_cast<int>(code), value);
}

void MovieFrameActions::SendValue(uint32_t code, int32_t value) {
    g_MessageGlobal.sendToControllerWithData(static_cast<int>(code), sizeof value, &value);
}

void MovieFrameActions::SendFlag(uint32_t code, bool flag) {
    const ipc::FlagPayload payload = {static_cast<uint8_t>(flag ? 1 : 0)};
    g_MessageGlobal.sendToControllerWithData(static_cast<int>(code), sizeof payload, &payload);
}

void MovieFrameActions::SendRect(uint32_t code, const VideoRect& rect) {
    const ipc::RectPayload payload = {rect.left, rect.top, rect.right, rect.bottom};
    g_MessageGlobal.sendToControllerWithData(static_cast<int>(code), sizeof payload, &payload);
}

void MovieFrameActions::SendPath(uint32_t code, const std::wstring& path) {
    g_MessageGlobal.sendToControllerWithData(
        static_cast<int>(code), static_cast<int>(path.size() * sizeof(wchar_t)), path.data());
}

void MovieFrameActions::StartTimer(uint32_t id, uint32_t periodMs) {
    if (m_frame.SetTimer(id, periodMs, nullptr) == 0)
        NKDbgPrintfW(L"\nMOVIE___SetTimer %u failed: %lu", id, GetLastError());
}

void MovieFrameActions::KillTimer(uint32_t id) {
    m_frame.KillTimer(id);
}

void MovieFrameActions::Wait(uint32_t ms) {
    Sleep(ms);
}

SYSTEMTIME MovieFrameActions::LocalTime() {
    SYSTEMTIME time;
    GetLocalTime(&time);
    return time;
}

bool MovieFrameActions::FileExists(const CString& path) {
    return ::FileExists(path) != 0;
}

bool MovieFrameActions::RemoveFile(const CString& path) {
    if (DeleteFileW(path))
        return true;
    NKDbgPrintfW(L"\nMOVIE___DeleteFile %s failed: %lu", static_cast<LPCWSTR>(path),
                 GetLastError());
    return false;
}

CUL2DItemList MovieFrameActions::ListFolder(const CString& folder) {
    return player::ListMediaFolder(folder, kMediaVideo, MovieListImages());
}

void MovieFrameActions::StartLoader() {
    m_loader.Start(m_frame.GetSafeHwnd(), kMediaVideo, MovieListImages());
}

void MovieFrameActions::Redraw(const MovieScreen& screen, MovieRedraw what, int index) {
    RedrawMovieScreen(screen, what, index);
}

} // namespace movie
