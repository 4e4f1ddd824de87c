#include "photo_requests.h"

#include "ipc/gui_message_global.h"

#include "common/message_codes.h"

#include <ce/debug.h>

#include <afxwin.h>

#include <memory>

namespace photo {

namespace to_controller = ipc::copydata_to_controller;

namespace {

struct RequestJob {
    HWND window;
    uint32_t code;
    uint32_t number;
    std::wstring path;
};

UINT RunRequest(LPVOID parameter) {
    std::unique_ptr<RequestJob> job(static_cast<RequestJob*>(parameter));
    const HWND controller = g_MessageGlobal.m_hwndController;
    const bool delivered = controller != nullptr && IsWindow(controller);
    g_MessageGlobal.sendToControllerWithData(static_cast<int>(job->code),
                                             static_cast<int>(job->path.size() * sizeof(wchar_t)),
                                             job->path.data());
    if (job->code == to_controller::PHOTO_GUI_GET_THUMBNAIL)
        PostMessageW(job->window, kThumbnailSentMessage, job->number, delivered ? 1 : 0);
    else
        PostMessageW(job->window, kPictureDoneMessage, 0, 0);
    return 0;
}

bool StartRequest(HWND window, uint32_t code, uint32_t number, const std::wstring& path) {
    auto* job = new (std::nothrow) RequestJob{window, code, number, path};
    if (job == nullptr)
        return false;
    if (AfxBeginThread(RunRequest, job, THREAD_PRIORITY_NORMAL) == nullptr) {
        NKDbgPrintfW(L"\nPHOTO___a request thread did not start: %lu", GetLastError());
        delete job;
        return false;
    }
    return true;
}

} // namespace

bool StartThumbnailRequest(HWND window, uint32_t number, const std::wstring& path) {
    return StartRequest(window, to_controller::PHOTO_GUI_GET_THUMBNAIL, number, path);
}

bool StartPictureRequest(HWND window, const std::wstring& path) {
    return StartRequest(window, to_controller::PHOTO_GUI_GET_PICTURE, 0, path);
}

} // namespace photo
