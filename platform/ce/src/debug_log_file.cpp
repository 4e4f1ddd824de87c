#include "debug_log_file.h"

#include <windows.h>

#include <cwctype>
#include <mutex>

namespace ce::detail {
namespace {

constexpr wchar_t kLogVariable[] = L"HEADUNIT_DEBUG_LOG";
constexpr DWORD kLockWaitMs = 2000;

std::wstring LogPathFromEnvironment() {
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(kLogVariable, buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return std::wstring();
    return std::wstring(buffer, length);
}

// One named mutex per log file serialises the writers of all processes:
// Wine's append-only handles do not make appends atomic (checked: lines of
// concurrent writers overwrote each other).
HANDLE CreateLogLock(const std::wstring& path) {
    uint32_t hash = 2166136261u; // FNV-1a of the path without case
    for (wchar_t c : path) {
        hash ^= static_cast<uint32_t>(std::towlower(c));
        hash *= 16777619u;
    }
    wchar_t name[64];
    wsprintfW(name, L"Local\\HeadUnitDebugLog_%08X", hash);
    return CreateMutexW(nullptr, FALSE, name);
}

class LogFile {
  public:
    void Open(const std::wstring& path) {
        Close();
        m_path = path;
        if (path.empty())
            return;
        m_file = CreateFileW(path.c_str(), GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        m_lock = CreateLogLock(path);
    }

    const std::wstring& Path() const { return m_path; }

    void Append(const std::string& bytes) {
        if (m_file == INVALID_HANDLE_VALUE || bytes.empty())
            return;
        // Without the lock (it could not be made, or a writer hangs) the
        // line is still written, only perhaps not whole.
        const DWORD wait = m_lock ? WaitForSingleObject(m_lock, kLockWaitMs) : WAIT_FAILED;
        const bool locked = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
        LARGE_INTEGER end = {};
        DWORD written = 0;
        if (SetFilePointerEx(m_file, end, nullptr, FILE_END))
            WriteFile(m_file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        if (locked)
            ReleaseMutex(m_lock);
    }

  private:
    void Close() {
        if (m_file != INVALID_HANDLE_VALUE)
            CloseHandle(m_file);
        if (m_lock != nullptr)
            CloseHandle(m_lock);
        m_file = INVALID_HANDLE_VALUE;
        m_lock = nullptr;
    }

    std::wstring m_path;
    HANDLE m_file = INVALID_HANDLE_VALUE;
    HANDLE m_lock = nullptr;
};

std::mutex g_guard;
LogFile g_log;

} // namespace

void AppendToDebugLog(const std::string& bytes) {
    const std::wstring path = LogPathFromEnvironment();
    std::lock_guard<std::mutex> guard(g_guard);
    if (path != g_log.Path())
        g_log.Open(path);
    g_log.Append(bytes);
}

} // namespace ce::detail
