// `PhotoController`: the controller's photo module. It serves the photo
// viewer, which never decodes a picture itself: thumbnails are decoded on
// a worker thread per request and answered with the path (47) followed by
// the thumbnail (48); a full picture is decoded on the UI thread and
// answered (49) before the viewer's request returns. Each answer record
// names a shared surface that lives until the answer's send has returned.
//
// The module also runs the viewer's start-up handshake and its leaving,
// keeps its three settings and their reset, and deletes pictures for it.
#pragma once

#include "frame/controller_module.h"
#include "launcher/global.h"
#include "services/files.h"
#include "services/messages.h"
#include "services/record_store.h"
#include "services/windows.h"

#include "common/settings_record.h"

#include <windows.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace picture {

using controller::PeerWindow;

// What the photo module acts on beside the launcher. The messages are
// also sent from the thumbnail workers.
struct PhotoServices {
    controller::Windows& windows;
    controller::Messages& messages;
    controller::RecordStore& store;
    controller::Files& files;
};

class PhotoController : public controller::ControllerModule {
  public:
    // How long destruction waits for thumbnail workers still answering.
    static constexpr DWORD kWorkerStopLimitMs = 15000;

    PhotoController(ipc::SettingsRecord& record, launcher::Global& global,
                    const PhotoServices& services);
    ~PhotoController() override;
    PhotoController(const PhotoController&) = delete;
    PhotoController& operator=(const PhotoController&) = delete;

    void SetGuiToControllerMessage(UINT id) { m_guiToController = id; }

    void Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Waits until no thumbnail worker runs; false when some still ran after
    // limitMs.
    bool WaitForThumbnailWorkers(DWORD limitMs);
    // The path of the most recent thumbnail request.
    std::wstring RequestPath() const { return m_requestPath; }

  private:
    struct ThumbnailJob;

    void OnCode(WPARAM code, LPARAM value);
    void OnCopyData(const COPYDATASTRUCT& data);

    void StartUp();
    void Leave();
    void ResetSettings();
    void RequestThumbnail(const std::wstring& path);
    void AnswerPicture(const std::wstring& path);
    void DeletePicture(const std::wstring& path);

    static DWORD WINAPI ThumbnailWorker(void* job);
    void AnswerThumbnail(const std::wstring& path, int32_t rotation);
    void WorkerEnded();

    ipc::SettingsRecord& m_record;
    launcher::Global& m_global;
    PhotoServices m_services;
    UINT m_guiToController = 0;

    // `lock`: one worker's path and thumbnail go out as a pair.
    CRITICAL_SECTION m_lock;
    // `requestPath`.
    std::wstring m_requestPath;
    // The workers that run (each closes its own handle at once).
    std::mutex m_workersMutex;
    std::condition_variable m_workersDone;
    int m_workers = 0;
};

} // namespace picture
