// The request threads: each sends one request to the controller (a
// thumbnail, 48, or a full picture, 49, with the path) so that the UI
// thread stays free to take the answers the controller sends meanwhile,
// then posts to the window that its send has returned.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace photo {

// Posted when a thumbnail request's send returned: wParam its number,
// lParam 1 when a controller took it.
constexpr UINT kThumbnailSentMessage = WM_APP + 0x137;
// Posted when a picture request's send returned.
constexpr UINT kPictureDoneMessage = WM_APP + 0x138;

// False when no thread could be started.
bool StartThumbnailRequest(HWND window, uint32_t number, const std::wstring& path);
bool StartPictureRequest(HWND window, const std::wstring& path);

} // namespace photo
