#include "sim_engine.h"

#include "event_kinds.h"
#include "sim_control.h"
#include "video_painter.h"

#include <algorithm>

namespace ciplsim {

using namespace engine_state;

namespace {

unsigned g_engineNumbers = 0;
constexpr size_t kMaxRecordBytes = 1024;

} // namespace

SimEngine::SimEngine() : m_engineNumber(++g_engineNumbers) {
    // Room for every record, so their addresses stay while the engine lives.
    m_deliveredRecord1.reserve(kMaxRecordBytes);
    m_deliveredRecord2.reserve(kMaxRecordBytes);
    SimControl::Instance().AddEngine(this);
    SimControl::Instance().ThreadStarted();
    m_thread = std::thread(&SimEngine::Run, this);
}

SimEngine::~SimEngine() {
    Shutdown();
    SimControl::Instance().RemoveEngine(this);
    // The last engine gives the video windows their own procedures back
    // before the library can be unloaded.
    if (SimControl::Instance().EngineCount() == 0)
        video_painter::ReleaseAll();
}

void SimEngine::Shutdown() {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_stop = true;
    m_events.clear();
    for (auto& entry : m_sessions) {
        if (entry.second.player != nullptr) {
            entry.second.player->Retire();
            m_retired.push_back(std::move(entry.second.player));
        }
    }
    ReleaseRetired(lock);
    m_wake.notify_all();
    lock.unlock();
    if (m_thread.joinable()) {
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
    SimControl::Instance().ThreadEnded();
}

void SimEngine::ReleaseRetired(std::unique_lock<std::mutex>& lock) {
    if (m_retired.empty())
        return;
    std::vector<std::unique_ptr<SourcePlayer>> retired;
    retired.swap(m_retired);
    lock.unlock();
    retired.clear();
    lock.lock();
}

void SimEngine::SetEscapeChar(wchar_t escape) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_escape = escape;
}

void SimEngine::SetEventCallback(void* context, CiplEventCallback callback) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_context = context;
    m_callback = callback;
}

std::wstring SimEngine::NameFor(const wchar_t* name) const {
    return name != nullptr ? std::wstring(name) : m_current;
}

SimEngine::Session& SimEngine::SessionFor(const wchar_t* name) {
    return m_sessions[NameFor(name)];
}

HRESULT SimEngine::OpenSession(const wchar_t* name) {
    if (name == nullptr)
        return E_POINTER;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_shutDown)
        return E_UNEXPECTED;
    m_sessions[name].opened = true;
    return S_OK;
}

HRESULT SimEngine::CloseSession(const wchar_t* name) {
    if (name == nullptr)
        return E_POINTER;
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto found = m_sessions.find(name);
    if (found == m_sessions.end() || !found->second.opened)
        return S_FALSE;
    CloseSource(found->first, found->second);
    found->second.opened = false;
    ReleaseRetired(lock);
    return S_OK;
}

HRESULT SimEngine::SetSessionParam(const wchar_t* session, int paramId, const int32_t* values) {
    if (paramId != kCiplParamVideoWindow)
        return E_INVALIDARG;
    if (values == nullptr)
        return E_POINTER;
    std::lock_guard<std::mutex> lock(m_mutex);
    Session& target = SessionFor(session);
    target.videoWindow = static_cast<HWND>(LongToHandle(values[1]));
    if (target.player != nullptr)
        target.player->SetVideoWindow(target.videoWindow);
    return S_OK;
}

void SimEngine::Queue(const std::wstring& session, const std::wstring& name,
                      const std::wstring& value, bool hasValue, uint64_t generation) {
    Event event = {session, true, name, value, hasValue, generation, 0, {}, {}};
    const auto found = m_sessions.find(session);
    DescribeEvent(event, found != m_sessions.end() ? &found->second : nullptr);
    m_events.push_back(std::move(event));
    m_wake.notify_all();
}

void SimEngine::DescribeEvent(Event& event, const Session* session) const {
    const EventKind kind = EventKindOf(event.name);
    event.id = kind.id;
    if (kind.record2Bytes == sizeof(StatusRecord) && session != nullptr) {
        StatusRecord status = {};
        status.state = session->state;
        status.positionMs = static_cast<int32_t>(PositionMs(*session));
        status.durationMs = static_cast<int32_t>(session->source.info.durationMs);
        status.service = session->selectedService;
        status.serviceCount = session->player != nullptr ? kServiceCount : 0;
        status.volume = m_volume;
        status.speedPercent =
            session->player != nullptr ? static_cast<int32_t>(session->player->Speed() * 100) : 0;
        event.record2 = RecordBytes(status);
    } else if (kind.record2Bytes == sizeof(EndRecord) && session != nullptr) {
        EndRecord end = {};
        end.positionMs = static_cast<int32_t>(PositionMs(*session));
        end.durationMs = static_cast<int32_t>(session->source.info.durationMs);
        end.source = static_cast<uint32_t>(session->source.generation);
        event.record2 = RecordBytes(end);
    } else if (kind.record2Bytes > 0) {
        event.record2.assign(kind.record2Bytes, 0);
    }
    if (kind.record1Bytes > 0)
        event.record1 = TextRecord(event.value, kind.record1Bytes);
}

void SimEngine::DropEvents(const std::wstring& session) {
    m_events.erase(std::remove_if(m_events.begin(), m_events.end(),
                                  [&](const Event& event) {
                                      return event.hasSession && event.session == session &&
                                             event.generation != 0;
                                  }),
                   m_events.end());
}

void SimEngine::RaiseEvent(const std::wstring& session, bool hasSession, const std::wstring& name,
                           const std::wstring& value, bool hasValue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Event event = {session, hasSession, name, value, hasValue, 0, 0, {}, {}};
    const auto found = hasSession ? m_sessions.find(session) : m_sessions.end();
    DescribeEvent(event, found != m_sessions.end() ? &found->second : nullptr);
    m_events.push_back(std::move(event));
    m_wake.notify_all();
}

void SimEngine::PlayerEvent(const std::wstring& session, uint64_t source, const wchar_t* name,
                            const std::wstring& value, bool hasValue) {
    Queue(session, name, value, hasValue, source);
}

void SimEngine::PlayerEnded(const std::wstring& name, uint64_t source) {
    const auto found = m_sessions.find(name);
    if (found != m_sessions.end() && found->second.source.generation == source)
        SetState(name, found->second, kStopped);
}

void SimEngine::CloseSource(const std::wstring& name, Session& session) {
    DropEvents(name);
    if (session.player != nullptr) {
        // A closed source is no longer running or paused; the report
        // belongs to no source, so the next open does not drop it.
        if (session.state != -1 && session.state != kStopped) {
            session.state = kStopped;
            Queue(name, L"CIPL_MPL_StateChanged", kNames[kStopped], true, 0);
        }
        session.player->Retire();
        m_retired.push_back(std::move(session.player));
    }
    session.source = Source();
    session.selectedService = -1;
}

int64_t SimEngine::PositionMs(const Session& session) const {
    return session.player != nullptr ? session.player->PositionMs() : 0;
}

void SimEngine::SetState(const std::wstring& name, Session& session, int state) {
    if (session.state == state)
        return;
    session.state = state;
    Queue(name, L"CIPL_MPL_StateChanged", kNames[state], true, session.source.generation);
}

void SimEngine::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (m_events.empty()) {
            m_wake.wait(lock);
            SimControl::Instance().Wakeup();
            continue;
        }
        const Event event = m_events.front();
        m_events.pop_front();
        void* context = m_context;
        CiplEventCallback callback = m_callback;
        lock.unlock();
        SimControl::Instance().Log(L"event [" + (event.hasSession ? event.session : L"-") + L"] " +
                                   event.name + (event.hasValue ? L" " + event.value : L""));
        if (callback != nullptr)
            Deliver(event, context, callback);
        SimControl::Instance().EventDelivered();
        lock.lock();
    }
}

void SimEngine::Deliver(const Event& event, void* context, CiplEventCallback callback) {
    m_deliveredRecord1 = event.record1;
    m_deliveredRecord2 = event.record2;
    callback(context, event.id, m_deliveredRecord1.empty() ? nullptr : m_deliveredRecord1.data(),
             m_deliveredRecord2.empty() ? nullptr : m_deliveredRecord2.data(),
             event.hasSession ? event.session.c_str() : nullptr, event.name.c_str(),
             event.hasValue ? event.value.c_str() : nullptr);
    // Whoever kept a record past the call reads this.
    std::fill(m_deliveredRecord1.begin(), m_deliveredRecord1.end(), uint8_t(0xDD));
    std::fill(m_deliveredRecord2.begin(), m_deliveredRecord2.end(), uint8_t(0xDD));
}

HRESULT SimEngine::EndOfFileNow() {
    std::lock_guard<std::mutex> lock(m_mutex);
    Session& session = SessionFor(nullptr);
    if (session.player == nullptr)
        return E_FAIL;
    session.player->EndNow();
    return S_OK;
}

} // namespace ciplsim
