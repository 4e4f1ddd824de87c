#include "middleware.h"

#include "dab_frame_parser.h"
#include "video_pattern.h"

#include "shared_record.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace tuner_standin {

namespace tm = tuner_middleware;

namespace {

constexpr DWORD kFramePeriodMs = 100;
constexpr DWORD kRebufferAfterMs = 2000;
constexpr const wchar_t* kLogFile = L"\\TEMP\\thintdmb.log";

// A callback the worker makes.
struct Event {
    enum Kind { kPlayer, kLabel, kSlide } kind;
    int code = 0;
    std::string text;           // a label, in the ANSI code page
    std::vector<uint8_t> bytes; // a slide
};

std::string AnsiOfUtf8(const uint8_t* utf8, uint32_t length) {
    const int wide = MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(utf8),
                                         static_cast<int>(length), nullptr, 0);
    if (wide <= 0)
        return {};
    std::wstring text(static_cast<size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(utf8), static_cast<int>(length),
                        text.data(), wide);
    const int narrow =
        WideCharToMultiByte(CP_ACP, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(std::max(narrow, 0)), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), wide, out.data(), narrow, nullptr, nullptr);
    return out;
}

struct State {
    std::mutex lock;
    // The video player.
    bool playerCreated = false;
    bool playerOpen = false;
    bool videoAnnounced = false;
    bool rebuffering = false;
    HWND owner = nullptr;
    RECT rect = {};
    COLORREF keyColor = 0;
    TM_PlayerEventCallback playerCallback = nullptr;
    uint64_t videoBytes = 0;
    DWORD lastVideoData = 0;
    uint32_t frame = 0;
    bool pictureStale = false; // the worker forgets what it drew
    // The DAB player.
    bool dabCreated = false;
    bool dabOpen = false;
    bool dabPlaying = false;
    bool dabAnnounced = false;
    TM_DabDataCallback dataCallback = nullptr;
    uint64_t audioBytes = 0;
    std::string lastLabel;
    std::vector<uint8_t> lastSlide;
    dab_frames::FrameParser parser{nullptr};
    // Tests' control.
    bool refusePlayerOpen = false;
    bool refuseDabOpen = false;
    // The worker.
    std::deque<Event> events;
    HANDLE wake = nullptr;
    HANDLE thread = nullptr;
};

DWORD WINAPI Worker(void* parameter);

// Made at the first call, never destroyed: the worker may run while the
// process exits.
State& S() {
    static State* state = [] {
        auto* s = new State();
        s->parser = dab_frames::FrameParser(
            [s](dab_frames::FrameType type, const uint8_t* payload, uint32_t length) {
                // Under the state's lock, from DabPutStream.
                if (type == dab_frames::kDabAudio && !s->dabAnnounced) {
                    s->dabAnnounced = true;
                    s->events.push_back({Event::kPlayer, tm::kDabPlaying, {}, {}});
                } else if (type == dab_frames::kDabLabel) {
                    std::string label = AnsiOfUtf8(payload, length);
                    if (label != s->lastLabel) {
                        s->lastLabel = label;
                        s->events.push_back({Event::kLabel, 0, label, {}});
                    }
                } else if (type == dab_frames::kDabSlide) {
                    std::vector<uint8_t> slide(payload, payload + length);
                    if (slide != s->lastSlide) {
                        s->lastSlide = slide;
                        s->events.push_back({Event::kSlide, 0, {}, std::move(slide)});
                    }
                }
            });
        s->wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        s->thread = CreateThread(nullptr, 0, Worker, s, 0, nullptr);
        return s;
    }();
    return *state;
}

void Deliver(State& s, const Event& event);

DWORD WINAPI Worker(void* parameter) {
    auto& s = *static_cast<State*>(parameter);
    PatternPainter painter;
    for (;;) {
        WaitForSingleObject(s.wake, kFramePeriodMs);
        std::deque<Event> due;
        HWND owner = nullptr;
        RECT rect = {};
        COLORREF key = 0;
        uint32_t frame = 0;
        bool paint = false;
        bool stale = false;
        {
            std::lock_guard<std::mutex> guard(s.lock);
            const DWORD now = GetTickCount();
            if (s.playerOpen && s.videoAnnounced && !s.rebuffering &&
                now - s.lastVideoData > kRebufferAfterMs) {
                s.rebuffering = true;
                s.events.push_back({Event::kPlayer, tm::kRebufferingStart, {}, {}});
            }
            due.swap(s.events);
            paint = s.playerOpen && s.videoAnnounced && !s.rebuffering;
            owner = s.owner;
            rect = s.rect;
            key = s.keyColor;
            frame = s.frame++;
            stale = s.pictureStale;
            s.pictureStale = false;
        }
        for (const Event& event : due)
            Deliver(s, event);
        if (stale)
            painter.Forget();
        if (paint)
            painter.Show(owner, rect, key, frame);
    }
}

void Deliver(State& s, const Event& event) {
    TM_PlayerEventCallback player = nullptr;
    TM_DabDataCallback data = nullptr;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        player = s.playerCallback;
        data = s.dataCallback;
    }
    switch (event.kind) {
    case Event::kPlayer:
        LogCall("event %d", event.code);
        if (player != nullptr)
            player(tm::kPlayerEventNotify, 0, event.code);
        break;
    case Event::kLabel: {
        LogCall("label %s", event.text.c_str());
        const TM_DabLabelRecord record = {event.text.c_str()};
        if (data != nullptr)
            data(tm::TM_DAB_DATA_LABEL, &record, 0);
        break;
    }
    case Event::kSlide: {
        LogCall("slide %u bytes", static_cast<unsigned>(event.bytes.size()));
        const TM_DabSlideRecord record = {static_cast<uint32_t>(event.bytes.size()), 0,
                                          reinterpret_cast<const char*>(event.bytes.data())};
        if (data != nullptr)
            data(tm::TM_DAB_DATA_SLIDE, &record, 0);
        break;
    }
    }
}

} // namespace

Middleware& Middleware::Instance() {
    static Middleware* instance = new Middleware();
    return *instance;
}

int Middleware::PlayerCreate(HWND owner, const RECT& rect, TM_PlayerEventCallback callback) {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    s.playerCreated = true;
    s.owner = owner;
    s.rect = rect;
    s.playerCallback = callback;
    return 1;
}

void Middleware::SetKeyColor(unsigned keyColor) {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    s.keyColor = keyColor;
}

void Middleware::SetDisplayRect(const RECT& rect) {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    s.rect = rect;
}

int Middleware::DabCreate(TM_DabDataCallback callback) {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    if (!s.playerCreated)
        return 0;
    s.dabCreated = true;
    s.dataCallback = callback;
    return 1;
}

int Middleware::PlayerOpen() {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    if (!s.playerCreated || s.refusePlayerOpen) {
        s.refusePlayerOpen = false;
        return 0;
    }
    s.playerOpen = true;
    s.videoAnnounced = false;
    s.rebuffering = false;
    s.videoBytes = 0;
    return 1;
}

int Middleware::DabOpen() {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    if (!s.dabCreated || s.refuseDabOpen) {
        s.refuseDabOpen = false;
        return 0;
    }
    s.dabOpen = true;
    s.dabPlaying = false;
    s.dabAnnounced = false;
    s.audioBytes = 0;
    s.lastLabel.clear();
    s.lastSlide.clear();
    s.parser.Reset();
    return 1;
}

void Middleware::DabPlay() {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    s.dabPlaying = s.dabOpen;
}

void Middleware::PlayerPutStream(const uint8_t* bytes, unsigned long length) {
    State& s = S();
    bool wake = false;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        if (!s.playerOpen || bytes == nullptr || length == 0)
            return;
        if (s.videoBytes == 0)
            LogCall("video stream: first %lu bytes", length);
        s.videoBytes += length;
        s.lastVideoData = GetTickCount();
        if (!s.videoAnnounced || s.rebuffering) {
            s.videoAnnounced = true;
            s.rebuffering = false;
            s.events.push_back({Event::kPlayer, tm::kVideoPlaying, {}, {}});
            wake = true;
        }
    }
    if (wake)
        SetEvent(s.wake);
}

void Middleware::DabPutStream(const uint8_t* bytes, unsigned long length) {
    State& s = S();
    bool wake = false;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        if (!s.dabPlaying || bytes == nullptr || length == 0)
            return;
        if (s.audioBytes == 0)
            LogCall("audio stream: first %lu bytes", length);
        s.audioBytes += length;
        const size_t before = s.events.size();
        s.parser.Feed(bytes, length);
        wake = s.events.size() != before;
    }
    if (wake)
        SetEvent(s.wake);
}

void Middleware::PlayerStop() {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.playerOpen)
        LogCall("video stream: %llu bytes", static_cast<unsigned long long>(s.videoBytes));
    s.playerOpen = false;
    s.videoAnnounced = false;
    s.pictureStale = true;
}

void Middleware::DabStop() {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.dabPlaying)
        LogCall("audio stream: %llu bytes", static_cast<unsigned long long>(s.audioBytes));
    s.dabPlaying = false;
    s.dabOpen = false;
}

void Middleware::PlayerClose() {
    PlayerStop();
}

void Middleware::PlayerDelete() {
    PlayerStop();
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    s.playerCreated = false;
    s.playerCallback = nullptr;
}

void Middleware::DabClose() {
    DabStop();
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    s.dabCreated = false;
    s.dataCallback = nullptr;
}

void Middleware::RefuseOpens(bool player, bool dab) {
    State& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    s.refusePlayerOpen = player;
    s.refuseDabOpen = dab;
}

void LogCall(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    const int length = vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    if (length >= 0)
        standin::AppendLine(kLogFile, line);
}

} // namespace tuner_standin
