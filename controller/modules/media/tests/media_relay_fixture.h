// The music and movie modules over the fakes: what they send to the
// programs and look up in the window cache, what they ask of the media
// object and of the volume policy, in one list in order ("play D:\a.wav",
// "post MUSIC 1 155", "copyall 158 8", "cache MUSIC"), and the launcher's
// steps apart.
#pragma once

#include "media/media_relay_module.h"

#include "fake_services.h"

#include <functional>
#include <string>

namespace mediatest {

using Events = fakes::Calls;
using controller::PeerWindow;

constexpr UINT kGuiToController = 0xC123;

class RecordingVolume : public controller::MediaVolumePolicy {
  public:
    explicit RecordingVolume(Events& events) : m_events(events) {}
    std::function<void()> onApply;
    void ApplyMediaVolume() override {
        m_events.push_back("apply-volume");
        if (onApply)
            onApply();
    }

  private:
    Events& m_events;
};

// The world the media modules see: the music and movie windows run.
struct MediaWorld {
    MediaWorld() {
        programs.RecordCacheChanges();
        programs.Running(PeerWindow::kMusic);
        programs.Running(PeerWindow::kMovie);
    }

    controller::MediaRelayContext Context() {
        return {record, player, messages, windows, volume, global};
    }

    Events events;
    fakes::FakeUnit programs{events};
    fakes::FakeWindows windows{programs};
    fakes::FakeMessages messages{programs};
    fakes::FakeMediaPlayer player{events};
    RecordingVolume volume{events};
    ipc::SettingsRecord record;
    fakes::FakeServices ops;
    launcher::Global global{ops.Services(), record};
};

// One module of type Module in that world.
template <typename Module> struct RelayFixture : MediaWorld {
    RelayFixture() { module.SetGuiToControllerMessage(kGuiToController); }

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

    Module module{Context()};
};

} // namespace mediatest
