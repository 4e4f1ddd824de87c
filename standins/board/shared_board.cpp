#include "shared_board.h"

#include <cstdio>

namespace board {

namespace {

constexpr const wchar_t* kMappingName = L"HeadUnitBoardState";
constexpr const wchar_t* kLockName = L"HeadUnitBoardLock";

using LockGuard = standin::CrossProcessLock;

} // namespace

BoardState PowerOnState() {
    BoardState state = {};
    state.magic = kBoardStateMagic;
    state.size = sizeof(BoardState);
    state.brightness = 10;
    state.lcdOn = 1;
    return state;
}

SharedBoard::SharedBoard()
    : m_record(kStateFile, kMappingName, kLockName, sizeof(BoardState),
               [](void* view) {
                   auto* state = static_cast<BoardState*>(view);
                   if (state->magic != kBoardStateMagic || state->size != sizeof(BoardState))
                       *state = PowerOnState();
               }),
      m_lock(m_record.Lock()), m_state(static_cast<BoardState*>(m_record.View())) {}

SharedBoard::~SharedBoard() = default;

void SharedBoard::Call(const std::string& line, const std::function<void(BoardState&)>& change) {
    LockGuard guard(m_lock);
    if (m_state != nullptr) {
        change(*m_state);
        ++m_state->calls;
        m_record.Flush();
    }
    AppendLog(line);
}

void SharedBoard::Change(const std::function<void(BoardState&)>& change) {
    LockGuard guard(m_lock);
    if (m_state != nullptr) {
        change(*m_state);
        m_record.Flush();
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
        m_record.Flush();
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
    standin::AppendLine(kLogFile, line);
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
