// A scripted media object and a recorder of the programs' messages for the
// music and movie modules, writing one shared list of what happened in
// order ("play D:\a.wav", "post MUSIC 1 155", "copyall 158 8"), beside a
// launcher over the launcher's recorder.
#pragma once

#include "media/media_peers.h"
#include "media/media_player.h"
#include "media/media_relay_module.h"

#include "recording_primitives.h"

#include <cwchar>
#include <string>
#include <vector>

namespace mediatest {

using Events = std::vector<std::string>;

inline std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

inline const char* ProgramName(PeerWindow program) {
    switch (program) {
    case PeerWindow::kMusic:
        return "MUSIC";
    case PeerWindow::kMovie:
        return "MOVIE";
    default:
        return "OTHER";
    }
}

class FakePlayer : public controller::MediaPlayer {
  public:
    explicit FakePlayer(Events& events) : m_events(events) {}

    int state = controller::kStateNone;
    bool playFileResult = true;
    bool playResult = true;
    bool pauseResult = true;
    std::wstring metaText;

    bool Play(const wchar_t* path) override {
        Add("play " + Narrow(path));
        return playFileResult;
    }
    bool Play() override {
        Add("play");
        return playResult;
    }
    bool Pause() override {
        Add("pause");
        return pauseResult;
    }
    void Stop() override { Add("stop"); }
    long StopCloseSource() override {
        Add("close-source");
        return 0;
    }
    void SeekFile(long seconds) override { Add("seek " + std::to_string(seconds)); }
    void FastForward() override { Add("forward"); }
    void FastBackward() override { Add("backward"); }
    int GetPlayState() override { return state; }
    void SetVol(int level) override { Add("volume " + std::to_string(level)); }
    void SetEQ(int preset) override { Add("eq " + std::to_string(preset)); }
    void SetSubtitle(bool on) override { Add(on ? "subtitle on" : "subtitle off"); }
    void GetMetaInfoStr(wchar_t* out, unsigned long size) override {
        Add("meta " + std::to_string(size));
        const size_t units = metaText.size() < size ? metaText.size() : size - 1;
        wmemcpy(out, metaText.data(), units);
        out[units] = L'\0';
    }
    long UpdateVideoWindow(RECT* rect) override {
        Add("video " + std::to_string(rect->left) + " " + std::to_string(rect->top) + " " +
            std::to_string(rect->right) + " " + std::to_string(rect->bottom));
        return 0;
    }

  private:
    void Add(const std::string& event) { m_events.push_back(event); }
    Events& m_events;
};

struct SentCopy {
    uint32_t code;
    std::vector<uint8_t> bytes;
};

class RecordingPeers : public controller::MediaPeers {
  public:
    explicit RecordingPeers(Events& events) : m_events(events) {}

    std::vector<SentCopy> copies;

    void PostChannel(PeerWindow program, uint32_t channel, uint32_t code) override {
        Add(std::string("post ") + ProgramName(program) + " " + std::to_string(channel) + " " +
            std::to_string(code));
    }
    void CopyTo(PeerWindow program, uint32_t code, const void* data, uint32_t size) override {
        Add(std::string("copy ") + ProgramName(program) + " " + std::to_string(code) + " " +
            std::to_string(size));
        Keep(code, data, size);
    }
    void CopyToAll(uint32_t code, const void* data, uint32_t size) override {
        Add("copyall " + std::to_string(code) + " " + std::to_string(size));
        Keep(code, data, size);
    }
    void Cache(PeerWindow program) override { Add(std::string("cache ") + ProgramName(program)); }
    void Forget(PeerWindow program) override { Add(std::string("forget ") + ProgramName(program)); }

  private:
    void Add(const std::string& event) { m_events.push_back(event); }
    void Keep(uint32_t code, const void* data, uint32_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        copies.push_back({code, std::vector<uint8_t>(bytes, bytes + size)});
    }
    Events& m_events;
};

constexpr UINT kGuiToController = 0xC123;

// One module of type Module over the fakes, with a launcher over the
// launcher's recorder; `withLauncher` false leaves it out.
template <typename Module> struct RelayFixture {
    explicit RelayFixture(bool withLauncher = true)
        : module({record, player, peers, hooks,
                  [this, withLauncher] { return withLauncher ? &global : nullptr; },
                  kGuiToController}) {
        hooks.applyMediaVolume = [this] { events.push_back("apply-volume"); };
    }

    // "GUI_TO_CONTROLLER_MSG" in plain form, and WM_COPYDATA on its channel.
    void Code(WPARAM code, LPARAM argument = 0) { module.Handle(kGuiToController, code, argument); }
    void Copy(uint32_t code, const void* data, uint32_t size, WPARAM channel = kGuiToController) {
        COPYDATASTRUCT record = {code, size, const_cast<void*>(data)};
        module.Handle(WM_COPYDATA, channel, reinterpret_cast<LPARAM>(&record));
    }
    void CopyPath(uint32_t code, const std::wstring& path) {
        Copy(code, path.data(), static_cast<uint32_t>(path.size() * sizeof(wchar_t)));
    }
    void CopyInt(uint32_t code, int32_t value) { Copy(code, &value, sizeof(value)); }

    Events events;
    ipc::SettingsRecord record;
    controller::ControllerHooks hooks;
    FakePlayer player{events};
    RecordingPeers peers{events};
    launcher::testing::RecordingPrimitives ops;
    launcher::Global global{ops, record};
    Module module;
};

} // namespace mediatest
