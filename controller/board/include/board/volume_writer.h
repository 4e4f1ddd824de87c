// Hands a volume to a thread of its own that applies it, so the caller
// goes on at once: on this platform the first wave-out call of a process
// starts the sound driver, which takes tens to hundreds of milliseconds,
// and the controller sets the volume on its UI thread while it boots.
//
// Volumes are applied in the order they were set; one set while an
// earlier one still waits replaces it, since only the last one holds. The
// thread starts with the first volume; the destruction applies what still
// waits, then ends it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

namespace controller {

class VolumeWriter {
  public:
    using Apply = std::function<void(uint32_t volume)>;

    explicit VolumeWriter(Apply apply) : m_apply(std::move(apply)) {}
    ~VolumeWriter();
    VolumeWriter(const VolumeWriter&) = delete;
    VolumeWriter& operator=(const VolumeWriter&) = delete;

    // Returns at once; the volume is applied on the writer's thread. When
    // that thread cannot be made, it is applied here.
    void Set(uint32_t volume);

  private:
    static DWORD WINAPI ThreadProc(void* self);
    void Run();
    bool StartThread();

    Apply m_apply;
    std::mutex m_lock;
    // Under m_lock.
    std::optional<uint32_t> m_pending;
    bool m_stopping = false;
    HANDLE m_wake = nullptr;
    HANDLE m_thread = nullptr;
};

} // namespace controller
