// `StorageWatchProc` and its handles: a thread that waits for folder names
// to change in one folder (on the unit the root, where the SD card and the
// USB disk appear as folders) and reports each change. It runs until it is
// asked to stop through its stop event; it is never terminated.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace storage_watch {

class StorageWatch {
  public:
    // Called on the watch thread after each change.
    using Report = std::function<void()>;

    // How long Stop waits for the thread to end.
    static constexpr DWORD kStopLimitMs = 5000;

    StorageWatch() = default;
    ~StorageWatch();
    StorageWatch(const StorageWatch&) = delete;
    StorageWatch& operator=(const StorageWatch&) = delete;

    // The change notification on `folder` (folder names, no subtrees), the
    // stop event and the thread; false (and nothing running) when one of
    // them cannot be made. Once only.
    bool Start(const std::wstring& folder, Report report);
    // Signals the stop event and waits for the thread; true when it ended
    // (or never ran).
    bool Stop();
    // The thread has not ended yet.
    bool Running() const;

  private:
    static DWORD WINAPI ThreadProc(void* self);
    DWORD Watch();
    void CloseHandles();

    Report m_report;
    HANDLE m_change = INVALID_HANDLE_VALUE;
    HANDLE m_stop = nullptr;
    HANDLE m_thread = nullptr;
};

} // namespace storage_watch
