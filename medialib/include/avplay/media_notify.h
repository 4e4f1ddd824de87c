// The window messages that the media control library sends its owner.
#pragma once

#include <windows.h>

namespace avplay {

// Posted: the engine accepted "play" for the current service.
constexpr UINT CIPL_MPL_PlayStartedNotify = 84039;
// Posted: the engine changed the video source.
constexpr UINT CIPL_MPL_VideoSrcChangedNotify = 84040;
// Posted: the current file reached its end.
constexpr UINT CIPL_MPL_CurrFileEOFNotify = 84041;
// Sent: wParam position in seconds, lParam duration in seconds, whenever
// either changes (and forced after a close and at start-up).
constexpr UINT CIPL_MPL_PositionNotify = 84042;
// Posted: wParam points to the zero-terminated UTF-16 subtitle text. The
// library keeps the text valid until the owner has handled the message;
// the owner copies it inside its handler.
constexpr UINT CIPL_MPL_SubtitleTextNotify = 84043;

} // namespace avplay
