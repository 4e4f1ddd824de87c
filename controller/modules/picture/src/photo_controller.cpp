#include "picture/photo_controller.h"

#include "picture/deletable_picture.h"
#include "picture/picture_render.h"
#include "picture/resolved_path.h"

#include "services/debug_log.h"

#include "common/message_codes.h"
#include "common/payload_reader.h"
#include "common/payloads.h"

#include <chrono>
#include <new>

namespace picture {

namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;
namespace to_controller = ipc::copydata_to_controller;
namespace to_gui = ipc::copydata_to_gui;
using controller::DebugLog;

namespace {

// Any program can send the settings' codes with any value. The photo
// viewer offers slide intervals of 5, 10 and 15 s and shows the interval
// by its step (nSlideTime / 5000 - 1); a rotation is 0-3.
constexpr int32_t kMinSlideTimeMs = 5000;
constexpr int32_t kMaxSlideTimeMs = 15000;
constexpr int32_t kMinRotation = 0;
constexpr int32_t kMaxRotation = 3;

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : value > high ? high : value;
}

} // namespace

struct PhotoController::ThumbnailJob {
    PhotoController* owner;
    std::wstring path;
    int32_t rotation;
};

PhotoController::PhotoController(ipc::SettingsRecord& record, launcher::Global& global,
                                 const PhotoServices& services)
    : m_record(record), m_global(global), m_services(services) {
    InitializeCriticalSection(&m_lock);
}

PhotoController::~PhotoController() {
    if (!WaitForThumbnailWorkers(kWorkerStopLimitMs))
        DebugLog("\n\nCONTROLLER___thumbnail workers still run at the end\n");
    DeleteCriticalSection(&m_lock);
}

void PhotoController::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_guiToController == 0)
        return;
    if (message == m_guiToController) {
        OnCode(wParam, lParam);
        return;
    }
    // A GUI's records come with its "GUI_TO_CONTROLLER_MSG" id as wParam.
    if (message == WM_COPYDATA && wParam == m_guiToController && lParam != 0)
        OnCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
}

void PhotoController::OnCode(WPARAM code, LPARAM value) {
    switch (code) {
    case g2c::PHOTO_GUI_INIT:
        StartUp();
        break;
    case g2c::PHOTO_GUI_CLOSE:
        Leave();
        break;
    case g2c::PHOTO_GUI_RESET:
        ResetSettings();
        break;
    case g2c::PHOTO_SET_SLIDE_TIME:
        m_record.nSlideTime = Clamp(static_cast<int32_t>(value), kMinSlideTimeMs, kMaxSlideTimeMs);
        m_services.store.Write();
        break;
    case g2c::PHOTO_SET_ROTATION:
        m_record.nPhotoRotation = Clamp(static_cast<int32_t>(value), kMinRotation, kMaxRotation);
        m_services.store.Write();
        break;
    case g2c::PHOTO_SET_FILENAME:
        m_record.bPhotoFileName = value != 0 ? 1 : 0;
        m_services.store.Write();
        break;
    default:
        break;
    }
}

void PhotoController::OnCopyData(const COPYDATASTRUCT& data) {
    const uint32_t code = static_cast<uint32_t>(data.dwData);
    if (code != to_controller::PHOTO_GUI_GET_THUMBNAIL &&
        code != to_controller::PHOTO_GUI_GET_PICTURE &&
        code != to_controller::CONTROLLER_PHOTO_DELETE)
        return;
    // The path is read by its length, never beyond cbData.
    std::wstring path;
    if (!ipc::DecodePath(data.lpData, data.cbData, path))
        return;
    switch (code) {
    case to_controller::PHOTO_GUI_GET_THUMBNAIL:
        m_requestPath = path;
        DebugLog("\n\nCONTROLLER___receive TEST_MESSAGE with data: %ls", path.c_str());
        RequestThumbnail(path);
        break;
    case to_controller::PHOTO_GUI_GET_PICTURE:
        AnswerPicture(path);
        break;
    default:
        DeletePicture(path);
        break;
    }
}

void PhotoController::StartUp() {
    m_services.windows.LookupAll();
    DebugLog("\n\n\n\n\n\n\n =>>>>>>>>>>>>>>>>>>>>>>>>>>> %d", m_record.nSlideTime);
    m_services.messages.CopyToAll(to_gui::PHOTO_INITIALIZE, &m_record, sizeof(m_record));
    m_services.windows.SetForeground(PeerWindow::kPhoto);
    m_global.ShowWnd(PeerWindow::kPhoto);
    m_global.BringToFront(PeerWindow::kPhoto);
    m_global.CloseOthersForPhoto();
    m_services.messages.Send(PeerWindow::kPhoto, c2g::CONTROLLER_2_PHOTO_GUI_READY, 0);
}

void PhotoController::Leave() {
    if (m_global.IsRunning(PeerWindow::kNavi)) {
        // The navigation comes back; the current screen stays as it was.
        m_global.NaviShowHide();
        m_global.NaviToFront();
    } else {
        m_global.ReturnToMainMenu();
    }
    m_global.ClosePhoto();
}

void PhotoController::ResetSettings() {
    const ipc::SettingsRecord defaults;
    m_record.nSlideTime = defaults.nSlideTime;
    m_record.nPhotoRotation = defaults.nPhotoRotation;
    m_record.bPhotoFileName = defaults.bPhotoFileName;
    // The file keeps the old values until the next write.
    m_services.messages.CopyToAll(to_gui::CONTROLLER_2_PHOTO_GUI_RESET, &m_record,
                                  sizeof(m_record));
}

void PhotoController::RequestThumbnail(const std::wstring& path) {
    // The rotation is taken now, on the UI thread that changes it.
    auto* job = new (std::nothrow) ThumbnailJob{this, path, m_record.nPhotoRotation};
    if (job == nullptr) {
        DebugLog("\n\nCONTROLLER___no memory for a thumbnail request\n");
        return;
    }
    {
        std::lock_guard<std::mutex> hold(m_workersMutex);
        ++m_workers;
    }
    HANDLE worker = CreateThread(nullptr, 0, ThumbnailWorker, job, 0, nullptr);
    if (worker == nullptr) {
        DebugLog("\n\nCONTROLLER___cannot start a thumbnail worker: %lu\n", GetLastError());
        delete job;
        WorkerEnded();
        return;
    }
    // Nobody waits on a worker by its handle.
    CloseHandle(worker);
}

DWORD WINAPI PhotoController::ThumbnailWorker(void* parameter) {
    auto* job = static_cast<ThumbnailJob*>(parameter);
    PhotoController* owner = job->owner;
    owner->AnswerThumbnail(job->path, job->rotation);
    delete job;
    owner->WorkerEnded();
    return 0;
}

void PhotoController::AnswerThumbnail(const std::wstring& path, int32_t rotation) {
    ce::SharedSurface surface;
    RenderPicture(path, ThumbnailRequest(rotation), surface);
    ipc::ThumbnailAnswer answer = {};
    answer.surface = surface.Token();

    EnterCriticalSection(&m_lock);
    m_services.messages.CopyToAll(to_gui::PHOTO_PREDRAW_THUMPNAILLIST_ITEM, path.data(),
                                  static_cast<uint32_t>(path.size() * sizeof(wchar_t)));
    m_services.messages.CopyToAll(to_gui::CONTROLLER_2_PHOTO_GUI_THUMBNAIL, &answer,
                                  sizeof(answer));
    LeaveCriticalSection(&m_lock);
    DebugLog("\n\nCONTROLLER___receive TEST_MESSAGE with data22 va ket thuc: %ls", path.c_str());
}

void PhotoController::WorkerEnded() {
    std::lock_guard<std::mutex> hold(m_workersMutex);
    --m_workers;
    m_workersDone.notify_all();
}

bool PhotoController::WaitForThumbnailWorkers(DWORD limitMs) {
    std::unique_lock<std::mutex> hold(m_workersMutex);
    return m_workersDone.wait_for(hold, std::chrono::milliseconds(limitMs),
                                  [this] { return m_workers == 0; });
}

void PhotoController::AnswerPicture(const std::wstring& path) {
    ce::SharedSurface surface;
    RenderPicture(path, FullPictureRequest(m_record.nPhotoRotation), surface);
    ipc::PictureAnswer answer = {};
    answer.surface = surface.Token();
    m_services.messages.CopyToAll(to_gui::CONTROLLER_2_PHOTO_GUI_PICTURE, &answer, sizeof(answer));
}

void PhotoController::DeletePicture(const std::wstring& path) {
    if (!IsDeletablePicture(path) || !ResolvesBelowStorage(path)) {
        DebugLog("\n\nCONTROLLER___refused to delete %ls: not a picture on the storage\n",
                 path.c_str());
        return;
    }
    m_services.files.RemoveFile(path);
    DebugLog("\n\nCONTROLLER___receive CONTROLLER_PHOTO_DELETE with data: %ls", path.c_str());
}

} // namespace picture
