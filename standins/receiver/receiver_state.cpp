#include "receiver_state.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace receiver_standin {

namespace {

constexpr const wchar_t* kMappingName = L"HeadUnitReceiverState";
constexpr const wchar_t* kLockName = L"HeadUnitReceiverLock";

class Locked {
  public:
    explicit Locked(HANDLE lock) : m_lock(lock) {
        // A holder that died with the lock leaves it abandoned, still ours.
        if (m_lock != nullptr)
            WaitForSingleObject(m_lock, INFINITE);
    }
    ~Locked() {
        if (m_lock != nullptr)
            ReleaseMutex(m_lock);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

  private:
    HANDLE m_lock;
};

} // namespace

ReceiverState FreshState() {
    ReceiverState state = {};
    state.magic = kReceiverStateMagic;
    state.size = sizeof(ReceiverState);
    return state;
}

SharedReceiver::SharedReceiver() {
    m_lock = CreateMutexW(nullptr, FALSE, kLockName);
    Locked guard(m_lock);
    m_file = CreateFileW(kStateFile, GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_file == INVALID_HANDLE_VALUE)
        return;
    m_mapping = CreateFileMappingW(m_file, nullptr, PAGE_READWRITE, 0, sizeof(ReceiverState),
                                   kMappingName);
    if (m_mapping == nullptr)
        return;
    m_state = static_cast<ReceiverState*>(
        MapViewOfFile(m_mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(ReceiverState)));
    if (m_state != nullptr &&
        (m_state->magic != kReceiverStateMagic || m_state->size != sizeof(ReceiverState)))
        *m_state = FreshState();
}

SharedReceiver::~SharedReceiver() {
    if (m_state != nullptr)
        UnmapViewOfFile(m_state);
    if (m_mapping != nullptr)
        CloseHandle(m_mapping);
    if (m_file != INVALID_HANDLE_VALUE)
        CloseHandle(m_file);
    if (m_lock != nullptr)
        CloseHandle(m_lock);
}

void SharedReceiver::Change(const std::function<void(ReceiverState&)>& change) {
    Locked guard(m_lock);
    if (m_state == nullptr)
        return;
    change(*m_state);
    FlushViewOfFile(m_state, sizeof(ReceiverState));
}

ReceiverState SharedReceiver::Snapshot() {
    Locked guard(m_lock);
    return m_state != nullptr ? *m_state : FreshState();
}

void LogLine(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    const int length = vsnprintf(line, sizeof(line) - 1, format, args);
    va_end(args);
    if (length < 0)
        return;
    std::string text(line);
    text += '\n';
    HANDLE log = CreateFileW(kLogFile, FILE_APPEND_DATA,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(log, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(log);
}

} // namespace receiver_standin
