#include "storage_watch/storage_watch.h"

#include "services/debug_log.h"

namespace storage_watch {

using controller::DebugLog;

StorageWatch::~StorageWatch() {
    Stop();
}

bool StorageWatch::Start(const std::wstring& folder, Report report) {
    if (m_thread != nullptr)
        return false;
    m_report = std::move(report);
    m_change = FindFirstChangeNotificationW(folder.c_str(), FALSE, FILE_NOTIFY_CHANGE_DIR_NAME);
    if (m_change == INVALID_HANDLE_VALUE) {
        DebugLog("\n\nCONTROLLER___storage watch: no change notification: %lu\n", GetLastError());
        return false;
    }
    m_stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (m_stop == nullptr) {
        DebugLog("\n\nCONTROLLER___storage watch: no stop event: %lu\n", GetLastError());
        CloseHandles();
        return false;
    }
    m_thread = CreateThread(nullptr, 0, &StorageWatch::ThreadProc, this, 0, nullptr);
    if (m_thread == nullptr) {
        DebugLog("\n\nCONTROLLER___storage watch: no thread: %lu\n", GetLastError());
        CloseHandles();
        return false;
    }
    return true;
}

bool StorageWatch::Stop() {
    if (m_thread == nullptr)
        return true;
    SetEvent(m_stop);
    if (WaitForSingleObject(m_thread, kStopLimitMs) != WAIT_OBJECT_0) {
        // Its handles stay open: the thread may still wait on them.
        DebugLog("\n\nCONTROLLER___storage watch did not stop\n");
        return false;
    }
    CloseHandle(m_thread);
    m_thread = nullptr;
    CloseHandles();
    return true;
}

bool StorageWatch::Running() const {
    return m_thread != nullptr && WaitForSingleObject(m_thread, 0) == WAIT_TIMEOUT;
}

DWORD WINAPI StorageWatch::ThreadProc(void* self) {
    return static_cast<StorageWatch*>(self)->Watch();
}

DWORD StorageWatch::Watch() {
    const HANDLE handles[2] = {m_change, m_stop};
    for (;;) {
        const DWORD woken = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
        if (woken == WAIT_OBJECT_0) {
            // A notification that cannot be re-armed stays signalled; the
            // thread ends rather than spin on it.
            if (!FindNextChangeNotification(m_change)) {
                DebugLog("\n\nCONTROLLER___storage watch ends: %lu\n", GetLastError());
                return 0;
            }
            m_report();
        } else if (woken == WAIT_OBJECT_0 + 1) {
            return 1;
        } else if (woken == WAIT_FAILED) {
            // The wait would fail again at once, for ever.
            DebugLog("\n\nCONTROLLER___storage watch ends: %lu\n", GetLastError());
            return 0;
        }
    }
}

void StorageWatch::CloseHandles() {
    if (m_change != INVALID_HANDLE_VALUE) {
        FindCloseChangeNotification(m_change);
        m_change = INVALID_HANDLE_VALUE;
    }
    if (m_stop != nullptr) {
        CloseHandle(m_stop);
        m_stop = nullptr;
    }
}

} // namespace storage_watch
