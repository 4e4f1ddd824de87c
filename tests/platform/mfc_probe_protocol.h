// What the MFC probe program and its test agree on.
#pragma once

#include <windows.h>

namespace mfc_probe {

// Sent by the test: the probe answers wParam + lParam, plus 1000 once its
// worker thread has posted to the main window.
constexpr const wchar_t* kPingMessage = L"MFC_PROBE_PING";
// Posted by a second instance to the first, found by its title.
constexpr const wchar_t* kFoundMessage = L"MFC_PROBE_FOUND";
// Posted by the test: the probe ends its UI thread with exit code wParam.
constexpr const wchar_t* kEndThreadMessage = L"MFC_PROBE_END_THREAD";
constexpr int kWorkerBonus = 1000;
constexpr DWORD kCopyCode = 196;

// Exit codes.
constexpr int kExitFoundByPeer = 3; // the first instance, told by the second
constexpr int kExitFoundFirst = 2;  // the second instance, which found the first
constexpr int kExitNoTitle = 4;

} // namespace mfc_probe
