#include "shared_board.h"

#include <cstdio>

namespace board {

namespace {

constexpr const wchar_t* kMappingName = L"HeadUnitBoardState";
constexpr const wchar_t* kLockName = L"HeadUnitBoardLock";

class LockGuard {
  public:
    explicit LockGuard(HANDLE lock) : m_lock(lock) {
        // An owner that died while holding the lock leaves it abandoned, still ours.
        if (m_lock != nullptr)
            WaitForSingleObject(m_lock, INFINITE);
    }
    ~LockGuard() {
        if (m_lock != nullptr)
            ReleaseMutex(m_lock);
    }

  private:
    HANDLE m_lock;
};

} // namespace

BoardState PowerOnState() {
    BoardState state = {};
    state.magic = kBoardStateMagic;
    state.size = sizeof(BoardState);
    state.brightness = 10;
    state.lcdOn = 1;
    return state;
}

SharedBoard::SharedBoard() {
    m_lock = CreateMutexW(nullptr, FALSE, kLockName);
    LockGuard guard(m_lock);
    m_file = CreateFileW(kStateFile, GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_file == INVALID_HANDLE_VALUE)
        return;
    // A mapping of this name that exists already is returned as it is, so
    // every process shares one view of the file.
    m_mapping =
        CreateFileMappingW(m_file, nullptr, PAGE_READWRITE, 0, sizeof(BoardState), kMappingName);
    if (m_mapping == nullptr)
        return;
    m_state = static_cast<BoardState*>(
        MapViewOfFile(m_mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(BoardState)));
    if (m_state != nullptr &&
        (m_state->magic != kBoardStateMagic || m_state->size != sizeof(BoardState)))
        *m_state = PowerOnState();
}

SharedBoard::~SharedBoard() {
    if (m_state != nullptr)
        UnmapViewOfFile(m_state);
    if (m_mapping != nullptr)
        CloseHandle(m_mapping);
    if (m_file != INVALID_HANDLE_VALUE)
        CloseHandle(m_file);
    if (m_lock != nullptr)
        CloseHandle(m_lock);
}

void SharedBoard::Call(const std::string& line, const std::function<void(BoardState&)>& change) {
    LockGuard guard(m_lock);
    if (m_state != nullptr) {
        change(*m_state);
        ++m_state->calls;
        FlushViewOfFile(m_state, sizeof(BoardState));
    }
    AppendLog(line);
}

void SharedBoard::Change(const std::function<void(BoardState&)>& change) {
    LockGuard guard(m_lock);
    if (m_state != nullptr) {
        change(*m_state);
        FlushViewOfFile(m_state, sizeof(BoardState));
    }
}

BoardState SharedBoard::Snapshot() {
    LockGuard guard(m_lock);
    return m_state != nullptr ? *m_state : PowerOnState();
}

void SharedBoard::PowerOn() {
    LockGuard guard(m_lock);
    if (m_state != nullptr) {
        *m_state = PowerOnState();
        FlushViewOfFile(m_state, sizeof(BoardState));
    }
}

bool SharedBoard::ClearLog() {
    LockGuard guard(m_lock);
    HANDLE log =
        CreateFileW(kLogFile, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(log);
    return true;
}

void SharedBoard::AppendLog(const std::string& line) {
    HANDLE log = CreateFileW(kLogFile, FILE_APPEND_DATA,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE)
        return;
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(log, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(log);
}

bool PullResetLine() {
    HANDLE line = OpenEventW(EVENT_MODIFY_STATE, FALSE, kResetLineName);
    if (line == nullptr)
        return false;
    const bool set = SetEvent(line) != 0;
    CloseHandle(line);
    return set;
}

std::string ReadLog() {
    std::string text;
    FILE* file = _wfopen(kLogFile, L"rb");
    if (file == nullptr)
        return text;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
        text.append(buffer, got);
    std::fclose(file);
    return text;
}

} // namespace board
