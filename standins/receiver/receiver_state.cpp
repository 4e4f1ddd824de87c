#include "receiver_state.h"

#include <cstdarg>
#include <cstdio>

namespace receiver_standin {

namespace {

constexpr const wchar_t* kMappingName = L"HeadUnitReceiverState";
constexpr const wchar_t* kLockName = L"HeadUnitReceiverLock";

} // namespace

ReceiverState FreshState() {
    ReceiverState state = {};
    state.magic = kReceiverStateMagic;
    state.size = sizeof(ReceiverState);
    return state;
}

SharedReceiver::SharedReceiver()
    : m_record(kStateFile, kMappingName, kLockName, sizeof(ReceiverState), [](void* view) {
          auto* state = static_cast<ReceiverState*>(view);
          if (state->magic != kReceiverStateMagic || state->size != sizeof(ReceiverState))
              *state = FreshState();
      }) {
    m_state = static_cast<ReceiverState*>(m_record.View());
}

SharedReceiver::~SharedReceiver() = default;

void SharedReceiver::Change(const std::function<void(ReceiverState&)>& change) {
    standin::CrossProcessLock guard(m_record.Lock());
    if (m_state == nullptr)
        return;
    change(*m_state);
    __atomic_add_fetch(&m_state->changes, 1, __ATOMIC_RELEASE);
    m_record.Flush();
}

uint32_t SharedReceiver::Changes() const {
    return m_state != nullptr ? __atomic_load_n(&m_state->changes, __ATOMIC_ACQUIRE) : 0;
}

ReceiverState SharedReceiver::Snapshot() {
    standin::CrossProcessLock guard(m_record.Lock());
    return m_state != nullptr ? *m_state : FreshState();
}

void LogLine(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    const int length = vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    if (length >= 0)
        standin::AppendLine(kLogFile, line);
}

} // namespace receiver_standin
