#include <ce/thread_priority.h>

#include <mutex>
#include <unordered_map>

namespace ce {
namespace {

// Win32 priority of each CE level 0..7 (CE priorities 248..255). Win32 has
// nothing between lowest and idle, so "above idle" runs at lowest.
constexpr int kWin32PriorityOfLevel[] = {
    THREAD_PRIORITY_TIME_CRITICAL, THREAD_PRIORITY_HIGHEST,      THREAD_PRIORITY_ABOVE_NORMAL,
    THREAD_PRIORITY_NORMAL,        THREAD_PRIORITY_BELOW_NORMAL, THREAD_PRIORITY_LOWEST,
    THREAD_PRIORITY_LOWEST,        THREAD_PRIORITY_IDLE,
};
constexpr int kLevelCount = sizeof(kWin32PriorityOfLevel) / sizeof(kWin32PriorityOfLevel[0]);
static_assert(kLevelBase + kLevelCount - 1 == kLowestPriority);

// CE priorities set through this layer, by thread id, so that a value with
// no exact Win32 equivalent (98) reads back as it was set.
std::mutex g_lock;
std::unordered_map<DWORD, int> g_setPriorities;

void Remember(HANDLE thread, int cePriority) {
    const DWORD id = GetThreadId(thread);
    if (id == 0)
        return;
    std::lock_guard<std::mutex> guard(g_lock);
    g_setPriorities[id] = cePriority;
}

std::optional<int> Remembered(HANDLE thread) {
    const DWORD id = GetThreadId(thread);
    std::lock_guard<std::mutex> guard(g_lock);
    const auto found = g_setPriorities.find(id);
    if (found == g_setPriorities.end())
        return std::nullopt;
    return found->second;
}

BOOL SetCePriority(HANDLE thread, int cePriority) {
    const std::optional<int> win32 = Win32PriorityFromCe(cePriority);
    if (!win32) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!::SetThreadPriority(thread, *win32))
        return FALSE;
    Remember(thread, cePriority);
    return TRUE;
}

} // namespace

std::optional<int> Win32PriorityFromCe(int cePriority) {
    if (cePriority < kHighestPriority || cePriority > kLowestPriority)
        return std::nullopt;
    if (cePriority < kLevelBase)
        return THREAD_PRIORITY_TIME_CRITICAL;
    return kWin32PriorityOfLevel[cePriority - kLevelBase];
}

std::optional<int> CePriorityFromWin32(int win32Priority) {
    for (int level = 0; level < kLevelCount; ++level) {
        if (kWin32PriorityOfLevel[level] == win32Priority)
            return kLevelBase + level;
    }
    return std::nullopt;
}

BOOL SetThreadPriority(HANDLE thread, int level) {
    if (level < 0 || level >= kLevelCount) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return SetCePriority(thread, kLevelBase + level);
}

} // namespace ce

BOOL CeSetThreadPriority(HANDLE thread, int priority) {
    return ce::SetCePriority(thread, priority);
}

int CeGetThreadPriority(HANDLE thread) {
    const int win32 = GetThreadPriority(thread);
    if (win32 == THREAD_PRIORITY_ERROR_RETURN)
        return THREAD_PRIORITY_ERROR_RETURN;
    const std::optional<int> remembered = ce::Remembered(thread);
    if (remembered && ce::Win32PriorityFromCe(*remembered) == win32)
        return *remembered;
    return ce::CePriorityFromWin32(win32).value_or(THREAD_PRIORITY_ERROR_RETURN);
}
