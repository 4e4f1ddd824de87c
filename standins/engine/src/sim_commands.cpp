// The engine's commands: what Execute answers and does.
#include "sim_engine.h"

#include "command_text.h"
#include "file_io.h"
#include "media_probe.h"
#include "reply_writer.h"
#include "sim_control.h"

#include <algorithm>
#include <cwchar>

namespace ciplsim {

using namespace engine_state;

namespace {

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

uint16_t SimEngine::VolumeLevel() const {
    int minimum, maximum, step;
    SimControl::Instance().VolumeRange(&minimum, &maximum, &step);
    if (maximum <= minimum)
        return 0xFFFF;
    const int64_t volume = std::max(minimum, std::min(m_volume, maximum));
    return static_cast<uint16_t>((volume - minimum) * 0xFFFF / (maximum - minimum));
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

    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_shutDown)
        return E_UNEXPECTED;
    std::wstring text;
    const size_t capacity = replyCapacity > 0 ? static_cast<size_t>(replyCapacity) : 0;
    const HRESULT hr = RunCommand(sessionName, words, command, &text, capacity, outValue);
    if (SUCCEEDED(hr))
        WriteReply(text, reply, replyCapacity);
    // A closed source's player ends outside the lock, which its thread takes.
    ReleaseRetired(lock);
    return hr;
}

HRESULT SimEngine::RunCommand(const wchar_t* sessionName, const std::vector<std::wstring>& words,
                              const std::wstring& command, std::wstring* text, size_t capacity,
                              int32_t* outValue) {
    const std::wstring& verb = words[0];
    const std::wstring subject = words.size() > 1 ? words[1] : L"";
    if (verb == L"select" && subject == L"session") {
        const std::wstring name = words.size() > 2 ? words[2] : NameFor(sessionName);
        m_sessions[name];
        m_current = name;
        return S_OK;
    }
    const std::wstring name = NameFor(sessionName);
    Session& session = m_sessions[name];
    if (verb == L"select" && subject == L"service" && words.size() == 3) {
        int64_t service = -1;
        if (session.player == nullptr || !ParseInt(words[2], &service) || service < 0 ||
            service >= kServiceCount)
            return E_INVALIDARG;
        session.selectedService = static_cast<int>(service);
        return S_OK;
    }
    if (verb == L"open")
        return Open(name, session, words, text, outValue);
    if (verb == L"close") {
        if (subject == L"exsubtitle") {
            if (session.player != nullptr)
                session.player->ClearCues();
            return S_OK;
        }
        if (words.size() != 1)
            return E_INVALIDARG;
        CloseSource(name, session);
        return S_OK;
    }
    if (verb == L"play" || verb == L"pause" || verb == L"resume" || verb == L"stop")
        return words.size() == 1 ? Transport(name, session, verb) : E_INVALIDARG;
    if (verb == L"get" && words.size() == 2)
        return Get(name, session, subject, text, capacity);
    if (verb == L"set" && words.size() == 3)
        return Set(name, session, words);
    if (verb == L"getrange" && subject == L"volume") {
        int minimum, maximum, step;
        SimControl::Instance().VolumeRange(&minimum, &maximum, &step);
        *text = std::to_wstring(minimum) + L" " + std::to_wstring(maximum) + L" " +
                std::to_wstring(step);
        return S_OK;
    }
    if (verb == L"setarray" && subject == L"videorect") {
        int left, top, right, bottom;
        if (swscanf(TextAfterWords(command, 2).c_str(), L"%d %d %d %d", &left, &top, &right,
                    &bottom) != 4)
            return E_INVALIDARG;
        session.videoRect = {left, top, right, bottom};
        return S_OK;
    }
    if (verb == L"show" && subject == L"device") {
        int64_t device = -1;
        if (words.size() == 2) {
            for (int i = 0; i < kDeviceCount; ++i)
                *text += std::to_wstring(i) + L"\tSimulated media device\n";
            return S_OK;
        }
        if (!ParseInt(words[2], &device) || device < 0 || device >= kDeviceCount)
            return E_INVALIDARG;
        *text = std::to_wstring(device) + L"\tSimulated media device\n";
        return S_OK;
    }
    if (verb == L"storeservice" || verb == L"restoreservice" || verb == L"cleanservice")
        return words.size() == 2 ? S_OK : E_INVALIDARG;
    return E_INVALIDARG;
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
        if (session.player == nullptr || !LoadSubtitleFile(target, &cues))
            return E_FAIL;
        session.player->SetCues(std::move(cues));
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
    session.source.path = target;
    session.source.info = std::move(info);
    session.source.generation = m_nextGeneration++;
    session.player =
        std::make_unique<SourcePlayer>(m_mutex, static_cast<PlayerHost&>(*this), name,
                                       session.source.generation, target, session.source.info);
    session.player->SetVideoWindow(session.videoWindow);
    session.player->SetVideoOn(session.videoOn);
    session.player->SetVolume(VolumeLevel());
    session.state = -1;
    *reply = L"0\n";
    SetState(name, session, kOpened);
    Queue(name, L"CIPL_PGD_ServiceAdd", std::to_wstring(kServiceCount), true,
          session.source.generation);
    // Reported again once the stream's details are read, as the engine does
    // for every source: the library then starts the service once more.
    Queue(name, L"CIPL_PGD_ServiceUpdate", std::to_wstring(kServiceCount), true,
          session.source.generation);
    return S_OK;
}

HRESULT SimEngine::Transport(const std::wstring& name, Session& session, const std::wstring& verb) {
    SourcePlayer* player = session.player.get();
    if (verb == L"stop") {
        if (player == nullptr)
            return S_OK;
        player->Stop();
        SetState(name, session, kStopped);
        return S_OK;
    }
    if (player == nullptr)
        return E_FAIL;
    if (verb == L"pause") {
        player->Pause();
        SetState(name, session, kPaused);
        return S_OK;
    }
    if (verb == L"resume" && session.state != kPaused)
        return S_OK;
    // play and resume: from where the clock stands, or from the beginning
    // once the source has ended.
    player->Play(SimControl::Instance().Speed());
    SetState(name, session, kRunning);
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
    } else if (property == L"videowindow") {
        *reply = std::to_wstring(HandleToLong(session.videoWindow));
    } else if (session.player == nullptr) {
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
        if (session.player == nullptr)
            return E_FAIL;
        session.player->Seek(number);
        return S_OK;
    }
    if (property == L"volume") {
        int minimum, maximum, step;
        SimControl::Instance().VolumeRange(&minimum, &maximum, &step);
        if (number < minimum || number > maximum)
            return E_INVALIDARG;
        m_volume = static_cast<int>(number);
        for (auto& entry : m_sessions) {
            if (entry.second.player != nullptr)
                entry.second.player->SetVolume(VolumeLevel());
        }
        return S_OK;
    }
    if (property == L"video") {
        if (number != 0 && number != 1)
            return E_INVALIDARG;
        session.videoOn = number == 1;
        if (session.player != nullptr)
            session.player->SetVideoOn(session.videoOn);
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
