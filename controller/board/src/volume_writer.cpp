#include "board/volume_writer.h"

#include "services/debug_log.h"

namespace controller {
namespace {

// How long the destruction waits for the thread to apply what is pending.
constexpr DWORD kEndLimitMs = 3000;

} // namespace

VolumeWriter::~VolumeWriter() {
    if (m_thread == nullptr)
        return;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_stopping = true;
    }
    SetEvent(m_wake);
    // A thread stuck in the sound driver is left to the end of the process.
    if (WaitForSingleObject(m_thread, kEndLimitMs) != WAIT_OBJECT_0)
        DebugLog("\n\nCONTROLLER___the volume thread did not end\n");
    CloseHandle(m_thread);
    CloseHandle(m_wake);
}

void VolumeWriter::Set(uint32_t volume) {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_thread != nullptr || StartThread()) {
            m_pending = volume;
            SetEvent(m_wake);
            return;
        }
    }
    m_apply(volume);
}

bool VolumeWriter::StartThread() {
    m_wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (m_wake == nullptr)
        return false;
    m_thread = CreateThread(nullptr, 0, &VolumeWriter::ThreadProc, this, 0, nullptr);
    if (m_thread != nullptr)
        return true;
    DebugLog("\n\nCONTROLLER___the volume thread cannot be made: %lu\n", GetLastError());
    CloseHandle(m_wake);
    m_wake = nullptr;
    return false;
}

DWORD WINAPI VolumeWriter::ThreadProc(void* self) {
    static_cast<VolumeWriter*>(self)->Run();
    return 0;
}

void VolumeWriter::Run() {
    for (;;) {
        WaitForSingleObject(m_wake, INFINITE);
        std::optional<uint32_t> volume;
        bool stopping = false;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            volume.swap(m_pending);
            stopping = m_stopping;
        }
        if (volume)
            m_apply(*volume);
        if (stopping)
            return;
    }
}

} // namespace controller
