#include "sim_engine.h"

#include "command_text.h"
#include "event_kinds.h"
#include "file_io.h"
#include "media_probe.h"
#include "reply_writer.h"
#include "sim_control.h"

#include <algorithm>
#include <cwchar>

namespace ciplsim {

namespace {

constexpr int kStateOpened = 0;
constexpr int kStateStopped = 1;
constexpr int kStatePaused = 2;
constexpr int kStateRunning = 3;
constexpr const wchar_t* kStateNames[] = {L"Opened", L"Stopped", L"Paused", L"Running"};

constexpr int kServiceCount = 1;
constexpr int kDeviceCount = 1;
// The clock thread looks at the running sources this often.
constexpr std::chrono::milliseconds kTickInterval(5);

unsigned g_engineNumbers = 0;
constexpr size_t kMaxRecordBytes = 1024;

void WriteReply(const std::wstring& text, wchar_t* reply, int capacity) {
    if (reply == nullptr || capacity <= 0)
        return;
    const size_t units = std::min(text.size(), static_cast<size_t>(capacity - 1));
    wmemcpy(reply, text.data(), units);
    reply[units] = 0;
}

bool ParseInt(const std::wstring& text, int64_t* value) {
    if (text.empty())
        return false;
    wchar_t* end = nullptr;
    *value = wcstoll(text.c_str(), &end, 10);
    return end != nullptr && *end == 0;
}

std::wstring PictureExtension(const std::string& mimeType) {
    if (mimeType == "image/png")
        return L".png";
    if (mimeType == "image/bmp")
        return L".bmp";
    if (mimeType == "image/gif")
        return L".gif";
    return L".jpg";
}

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
}

void SimEngine::Shutdown() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_shutDown)
            return;
        m_shutDown = true;
        m_stop = true;
        m_events.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable()) {
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
    SimControl::Instance().ThreadEnded();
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
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sessions.find(name);
    if (found == m_sessions.end() || !found->second.opened)
        return S_FALSE;
    CloseSource(found->first, found->second);
    found->second.opened = false;
    return S_OK;
}

HRESULT SimEngine::SetSessionParam(const wchar_t* session, int paramId, const int32_t* values) {
    if (paramId != kCiplParamVideoWindow)
        return E_INVALIDARG;
    if (values == nullptr)
        return E_POINTER;
    std::lock_guard<std::mutex> lock(m_mutex);
    SessionFor(session).videoWindow = static_cast<HWND>(LongToHandle(values[1]));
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
        status.serviceCount = session->hasSource ? kServiceCount : 0;
        status.volume = m_volume;
        status.speedPercent = static_cast<int32_t>(session->speed * 100);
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

void SimEngine::CloseSource(const std::wstring& name, Session& session) {
    DropEvents(name);
    // A closed source is no longer running or paused; the report belongs
    // to no source, so the next open does not drop it.
    if (session.hasSource && session.state != -1 && session.state != kStateStopped) {
        session.state = kStateStopped;
        Queue(name, L"CIPL_MPL_StateChanged", kStateNames[kStateStopped], true, 0);
    }
    session.hasSource = false;
    session.source = Source();
    session.running = false;
    session.basePositionMs = 0;
    session.atEnd = false;
    session.selectedService = -1;
    session.cues.clear();
    session.shownCue = -1;
}

int64_t SimEngine::PositionMs(const Session& session) const {
    if (!session.hasSource)
        return 0;
    int64_t position = session.basePositionMs;
    if (session.running) {
        const double elapsedMs =
            std::chrono::duration<double, std::milli>(Clock::now() - session.runStart).count();
        position += static_cast<int64_t>(elapsedMs * session.speed);
    }
    return std::min(position, session.source.info.durationMs);
}

void SimEngine::SetPositionMs(Session& session, int64_t positionMs) {
    session.basePositionMs =
        std::max<int64_t>(0, std::min(positionMs, session.source.info.durationMs));
    session.runStart = Clock::now();
}

void SimEngine::SetState(const std::wstring& name, Session& session, int state) {
    if (session.state == state)
        return;
    session.state = state;
    Queue(name, L"CIPL_MPL_StateChanged", kStateNames[state], true, session.source.generation);
}

void SimEngine::Tick(const std::wstring& name, Session& session) {
    if (!session.hasSource || !session.running)
        return;
    const int64_t position = PositionMs(session);
    if (!session.cues.empty()) {
        const int cue = ActiveCue(session.cues, position);
        if (cue != session.shownCue) {
            session.shownCue = cue;
            Queue(name, L"CIPL_MPL_SubtitleText", cue >= 0 ? session.cues[cue].text : L"", true,
                  session.source.generation);
        }
    }
    if (position >= session.source.info.durationMs) {
        // The position stays at the end until the next play, seek or close.
        session.running = false;
        session.basePositionMs = session.source.info.durationMs;
        session.atEnd = true;
        Queue(name, L"CIPL_MPL_CurrFileEOF", L"", false, session.source.generation);
        SetState(name, session, kStateStopped);
    }
}

void SimEngine::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (!m_events.empty()) {
            const Event event = m_events.front();
            m_events.pop_front();
            void* context = m_context;
            CiplEventCallback callback = m_callback;
            lock.unlock();
            SimControl::Instance().Log(L"event [" + (event.hasSession ? event.session : L"-") +
                                       L"] " + event.name +
                                       (event.hasValue ? L" " + event.value : L""));
            if (callback != nullptr)
                Deliver(event, context, callback);
            SimControl::Instance().EventDelivered();
            lock.lock();
            continue;
        }
        for (auto& entry : m_sessions)
            Tick(entry.first, entry.second);
        if (m_events.empty())
            m_wake.wait_for(lock, kTickInterval);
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
    if (!session.hasSource)
        return E_FAIL;
    session.running = true;
    session.basePositionMs = session.source.info.durationMs;
    session.runStart = Clock::now();
    Tick(m_current, session);
    return S_OK;
}

HRESULT SimEngine::Execute(const wchar_t* sessionName, const std::wstring& command, wchar_t* reply,
                           int replyCapacity, int32_t* outValue) {
    if (reply != nullptr && replyCapacity > 0)
        reply[0] = 0;
    std::wstring override;
    if (SimControl::Instance().ReplyOverride(command, &override)) {
        WriteReply(override, reply, replyCapacity);
        return S_OK;
    }
    const std::vector<std::wstring> words = SplitCommand(command);
    if (words.empty())
        return E_INVALIDARG;

    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_shutDown)
        return E_UNEXPECTED;
    const std::wstring& verb = words[0];
    const std::wstring subject = words.size() > 1 ? words[1] : L"";
    const size_t capacity = replyCapacity > 0 ? static_cast<size_t>(replyCapacity) : 0;
    std::wstring text;
    HRESULT hr = S_OK;

    if (verb == L"select" && subject == L"session") {
        const std::wstring name = words.size() > 2 ? words[2] : NameFor(sessionName);
        m_sessions[name];
        m_current = name;
    } else {
        const std::wstring name = NameFor(sessionName);
        Session& session = m_sessions[name];
        if (verb == L"select" && subject == L"service" && words.size() == 3) {
            int64_t service = -1;
            if (!session.hasSource || !ParseInt(words[2], &service) || service < 0 ||
                service >= kServiceCount)
                hr = E_INVALIDARG;
            else
                session.selectedService = static_cast<int>(service);
        } else if (verb == L"open") {
            hr = Open(name, session, words, &text, outValue);
        } else if (verb == L"close") {
            if (subject == L"exsubtitle") {
                session.cues.clear();
                session.shownCue = -1;
            } else if (words.size() == 1) {
                CloseSource(name, session);
            } else {
                hr = E_INVALIDARG;
            }
        } else if (verb == L"play" || verb == L"pause" || verb == L"resume" || verb == L"stop") {
            hr = words.size() == 1 ? Transport(name, session, verb) : E_INVALIDARG;
        } else if (verb == L"get" && words.size() == 2) {
            hr = Get(name, session, subject, &text, capacity);
        } else if (verb == L"set" && words.size() == 3) {
            hr = Set(name, session, words);
        } else if (verb == L"getrange" && subject == L"volume") {
            int minimum, maximum, step;
            SimControl::Instance().VolumeRange(&minimum, &maximum, &step);
            text = std::to_wstring(minimum) + L" " + std::to_wstring(maximum) + L" " +
                   std::to_wstring(step);
        } else if (verb == L"setarray" && subject == L"videorect") {
            int left, top, right, bottom;
            if (swscanf(TextAfterWords(command, 2).c_str(), L"%d %d %d %d", &left, &top, &right,
                        &bottom) != 4)
                hr = E_INVALIDARG;
            else
                session.videoRect = {left, top, right, bottom};
        } else if (verb == L"show" && subject == L"device") {
            int64_t device = -1;
            if (words.size() == 2) {
                for (int i = 0; i < kDeviceCount; ++i)
                    text += std::to_wstring(i) + L"\tSimulated media device\n";
            } else if (ParseInt(words[2], &device) && device >= 0 && device < kDeviceCount) {
                text = std::to_wstring(device) + L"\tSimulated media device\n";
            } else {
                hr = E_INVALIDARG;
            }
        } else if (verb == L"storeservice" || verb == L"restoreservice" ||
                   verb == L"cleanservice") {
            hr = words.size() == 2 ? S_OK : E_INVALIDARG;
        } else {
            hr = E_INVALIDARG;
        }
    }
    if (SUCCEEDED(hr))
        WriteReply(text, reply, replyCapacity);
    return hr;
}

HRESULT SimEngine::Open(const std::wstring& name, Session& session,
                        const std::vector<std::wstring>& words, std::wstring* reply,
                        int32_t* outValue) {
    if (words.size() != 3)
        return E_INVALIDARG;
    const std::wstring& kind = words[1];
    const std::wstring& target = words[2];
    if (kind == L"exsubtitle") {
        std::vector<SubtitleCue> cues;
        if (!LoadSubtitleFile(target, &cues))
            return E_FAIL;
        session.cues = std::move(cues);
        session.shownCue = -1;
        return S_OK;
    }
    if (kind == L"device") {
        int64_t device = -1;
        return ParseInt(target, &device) && device >= 0 && device < kDeviceCount ? S_OK
                                                                                 : E_INVALIDARG;
    }
    if (kind == L"url")
        return HRESULT_FROM_WIN32(ERROR_NETWORK_UNREACHABLE);
    if (kind != L"file")
        return E_INVALIDARG;

    if (GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES)
        return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    MediaInfo info;
    if (!ProbeMediaFile(target, &info) || info.durationMs <= 0)
        return E_FAIL;
    CloseSource(name, session);
    if (const int flag = SimControl::Instance().OpenFlag()) {
        if (outValue != nullptr)
            *outValue = flag;
        return S_OK;
    }
    session.hasSource = true;
    session.source.path = target;
    session.source.info = std::move(info);
    session.source.generation = m_nextGeneration++;
    session.state = -1;
    *reply = L"0\n";
    SetState(name, session, kStateOpened);
    Queue(name, L"CIPL_PGD_ServiceAdd", std::to_wstring(kServiceCount), true,
          session.source.generation);
    // Reported again once the stream's details are read, as the engine does
    // for every source: the library then starts the service once more.
    Queue(name, L"CIPL_PGD_ServiceUpdate", std::to_wstring(kServiceCount), true,
          session.source.generation);
    return S_OK;
}

HRESULT SimEngine::Transport(const std::wstring& name, Session& session, const std::wstring& verb) {
    if (verb == L"stop") {
        if (!session.hasSource)
            return S_OK;
        session.running = false;
        session.basePositionMs = 0;
        session.atEnd = false;
        session.shownCue = -1;
        SetState(name, session, kStateStopped);
        return S_OK;
    }
    if (!session.hasSource)
        return E_FAIL;
    if (verb == L"pause") {
        if (session.running) {
            session.basePositionMs = PositionMs(session);
            session.running = false;
        }
        SetState(name, session, kStatePaused);
        return S_OK;
    }
    if (verb == L"resume" && session.state != kStatePaused)
        return S_OK;
    // play and resume: from where the clock stands, or from the beginning
    // once the source has ended.
    if (!session.running) {
        if (session.atEnd) {
            session.basePositionMs = 0;
            session.atEnd = false;
            session.shownCue = -1;
        }
        session.running = true;
        session.speed = SimControl::Instance().Speed();
        session.runStart = Clock::now();
    }
    SetState(name, session, kStateRunning);
    if (!session.source.played) {
        session.source.played = true;
        Queue(name, L"CIPL_MPL_VideoSrcChanged", L"", false, session.source.generation);
    }
    return S_OK;
}

HRESULT SimEngine::Get(const std::wstring& name, Session& session, const std::wstring& property,
                       std::wstring* reply, size_t capacity) {
    if (property == L"ndevice") {
        *reply = std::to_wstring(kDeviceCount);
    } else if (property == L"cdevice") {
        *reply = std::to_wstring(SimControl::Instance().CurrentDevice());
    } else if (property == L"volume") {
        *reply = std::to_wstring(m_volume);
    } else if (property == L"videorect") {
        const RECT& r = session.videoRect;
        *reply = std::to_wstring(r.left) + L" " + std::to_wstring(r.top) + L" " +
                 std::to_wstring(r.right) + L" " + std::to_wstring(r.bottom);
    } else if (!session.hasSource) {
        return E_FAIL;
    } else if (property == L"position") {
        *reply = std::to_wstring(PositionMs(session));
    } else if (property == L"duration") {
        *reply = std::to_wstring(session.source.info.durationMs);
    } else if (property == L"id3") {
        if (!session.source.info.tag.present)
            return E_FAIL;
        *reply = Id3Reply(session, capacity);
        if (reply->empty())
            return E_FAIL;
    } else if (property == L"audioinfo") {
        if (!session.source.info.hasAudio)
            return E_FAIL;
        *reply = AudioInfoReply(session);
    } else if (property == L"videoinfo") {
        if (!session.source.info.hasVideo)
            return E_FAIL;
        *reply = VideoInfoReply(session);
    } else {
        return E_INVALIDARG;
    }
    return S_OK;
}

HRESULT SimEngine::Set(const std::wstring& name, Session& session,
                       const std::vector<std::wstring>& words) {
    const std::wstring& property = words[1];
    const std::wstring& value = words[2];
    int64_t number = 0;
    if (property == L"syscachepath") {
        m_cachePath = value;
        return S_OK;
    }
    if (property == L"equalization") {
        session.equalizer = value;
        return S_OK;
    }
    if (!ParseInt(value, &number))
        return E_INVALIDARG;
    if (property == L"position") {
        if (!session.hasSource)
            return E_FAIL;
        SetPositionMs(session, number);
        session.atEnd = false;
        if (!session.cues.empty())
            session.shownCue = -2; // shown again from the new position
        return S_OK;
    }
    if (property == L"volume") {
        int minimum, maximum, step;
        SimControl::Instance().VolumeRange(&minimum, &maximum, &step);
        if (number < minimum || number > maximum)
            return E_INVALIDARG;
        m_volume = static_cast<int>(number);
        return S_OK;
    }
    if (property == L"video") {
        if (number != 0 && number != 1)
            return E_INVALIDARG;
        session.videoOn = number == 1;
        return S_OK;
    }
    return E_INVALIDARG;
}

std::wstring SimEngine::Id3Reply(Session& session, size_t capacity) {
    Source& source = session.source;
    const TagInfo& tag = source.info.tag;
    std::vector<std::wstring> candidates;
    if (!source.picturesWritten && !m_cachePath.empty()) {
        for (size_t k = 0; k < tag.pictures.size(); ++k) {
            candidates.push_back(m_cachePath + L"CiplSim" + std::to_wstring(m_engineNumber) + L"_" +
                                 std::to_wstring(source.generation) + L"_" + std::to_wstring(k) +
                                 PictureExtension(tag.pictures[k].mimeType));
        }
    } else {
        candidates = source.picturePaths;
    }
    // As many pictures as the reply holds with every text field cut short.
    for (size_t count = candidates.size() + 1; count-- > 0;) {
        std::vector<std::wstring> fields = {tag.version, tag.track,   tag.album,
                                            tag.artist,  tag.title,   tag.year,
                                            tag.genre,   tag.comment, std::to_wstring(count)};
        std::vector<bool> shrinkable = {false, true, true, true, true, true, true, true, false};
        for (size_t k = 0; k < count; ++k) {
            fields.push_back(candidates[k]);
            shrinkable.push_back(false);
        }
        const std::wstring text = FitLines(fields, shrinkable, m_escape, capacity);
        if (text.empty())
            continue;
        if (!source.picturesWritten) {
            source.picturesWritten = true;
            for (size_t k = 0; k < count; ++k) {
                if (WriteWholeFile(candidates[k], tag.pictures[k].data))
                    source.picturePaths.push_back(candidates[k]);
            }
            if (source.picturePaths.size() != count)
                return Id3Reply(session, capacity);
        }
        return text;
    }
    return std::wstring();
}

std::wstring SimEngine::AudioInfoReply(const Session& session) const {
    const AudioInfo& audio = session.source.info.audio;
    return FitLines({audio.codecName, std::to_wstring(audio.formatTag), L"0",
                     std::to_wstring(audio.channels), std::to_wstring(audio.sampleRate),
                     std::to_wstring(audio.bitsPerSample), std::to_wstring(audio.bitRate)},
                    {true, false, false, false, false, false, false}, m_escape, 260);
}

std::wstring SimEngine::VideoInfoReply(const Session& session) const {
    const VideoInfo& video = session.source.info.video;
    return FitLines({video.codecName, L"0", L"0", std::to_wstring(video.width),
                     std::to_wstring(video.height), video.aspectRatio, video.frameRate,
                     std::to_wstring(video.bitRate)},
                    {true, false, false, false, false, true, true, false}, m_escape, 260);
}

} // namespace ciplsim
