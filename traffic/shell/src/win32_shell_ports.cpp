#include "traffic/shell_ports.h"

#include "common/fixed_messages.h"
#include "common/message_names.h"
#include "common/window_titles.h"

#include <ce/copy_data.h>
#include <ce/debug.h>

namespace traffic {

namespace {

// How long a batch may wait for the decoder to take it.
constexpr UINT kTpegSendTimeoutMs = 1000;

} // namespace

Win32ShellPorts::Win32ShellPorts(HWND frame)
    : m_frame(frame), m_antennaLevel(RegisterWindowMessageW(ipc::message_name::ANTENNA_LEVEL)) {}

void Win32ShellPorts::SetTimer(UINT_PTR id, UINT periodMs) {
    if (::SetTimer(m_frame, id, periodMs, nullptr) == 0)
        NKDbgPrintfW(L"[TS] SetTimer %u failed: %lu\r\n", static_cast<unsigned>(id),
                     GetLastError());
}

void Win32ShellPorts::KillTimer(UINT_PTR id) {
    ::KillTimer(m_frame, id);
}

void Win32ShellPorts::BroadcastAntennaLevel(int32_t level) {
    SendNotifyMessageW(HWND_BROADCAST, m_antennaLevel, static_cast<WPARAM>(level), 0);
}

HWND Win32ShellPorts::FindTpegDecoder() {
    return FindWindowW(nullptr, ipc::title::TPEG_DECODER);
}

void Win32ShellPorts::SendTpeg(HWND decoder, const uint8_t* bytes, uint32_t size) {
    ce::SendCopyData(decoder, ipc::tpeg::kFromTrafficShell, ipc::tpeg::kCode, bytes, size,
                     kTpegSendTimeoutMs);
}

} // namespace traffic
