#include "photo_frame_actions.h"

#include "photo_folder_map.h"
#include "photo_requests.h"
#include "photo_view_window.h"

#include "storage/storage_helpers.h"

#include "ipc/gui_message_global.h"

#include <ce/debug.h>

namespace photo {

void PhotoFrameActions::PostToController(uint32_t code, int32_t value) {
    g_MessageGlobal.postMessageToController(static_cast<int>(code), value);
}

void PhotoFrameActions::SendToController(uint32_t code, int32_t value) {
    g_MessageGlobal.sendMessageToController(static_cast<int>(code), value);
}

void PhotoFrameActions::SendPath(uint32_t code, const std::wstring& path) {
    g_MessageGlobal.sendToControllerWithData(
        static_cast<int>(code), static_cast<int>(path.size() * sizeof(wchar_t)), path.data());
}

bool PhotoFrameActions::RequestThumbnail(uint32_t number, const std::wstring& path) {
    return StartThumbnailRequest(m_frame.GetSafeHwnd(), number, path);
}

bool PhotoFrameActions::RequestPicture(const std::wstring& path) {
    return StartPictureRequest(m_frame.GetSafeHwnd(), path);
}

void PhotoFrameActions::StartTimer(uint32_t id, uint32_t periodMs) {
    if (m_frame.SetTimer(id, periodMs, nullptr) == 0)
        NKDbgPrintfW(L"\nPHOTO___SetTimer %u failed: %lu", id, GetLastError());
}

void PhotoFrameActions::KillTimer(uint32_t id) {
    m_frame.KillTimer(id);
}

SYSTEMTIME PhotoFrameActions::LocalTime() {
    SYSTEMTIME time;
    GetLocalTime(&time);
    return time;
}

bool PhotoFrameActions::IsStoragePresent(int storage) {
    return ::IsStoragePresent(storage) != 0;
}

bool PhotoFrameActions::FileExists(const std::wstring& path) {
    return ::FileExists(path.c_str()) != 0;
}

void PhotoFrameActions::StartScan(bool sd, bool usb) {
    m_scanner.Start(m_frame.GetSafeHwnd(), sd, usb);
}

CUL2DItemList PhotoFrameActions::ListPictures(const CString& folder, int storage) {
    return photo::ListPictures(folder, storage);
}

bool PhotoFrameActions::StoreThumbnail(CUL2DListItemPicture& cell, uint32_t token) {
    return photo::StoreThumbnail(cell, token);
}

void PhotoFrameActions::ReleaseThumbnail(CUL2DListItemPicture& cell) {
    photo::ReleaseThumbnail(cell);
}

void PhotoFrameActions::CopyPicture(uint32_t token) {
    photo::CopyPicture(token);
}

void PhotoFrameActions::Redraw(const PhotoScreen& screen, PhotoRedraw what, int index) {
    RedrawPhotoScreen(screen, what, index);
}

} // namespace photo
