#include "ce/video_key.h"

namespace ce {

BOOL ShowVideoThroughKeyColour(HWND window, COLORREF key) {
    SetLastError(ERROR_SUCCESS);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (style == 0 && GetLastError() != ERROR_SUCCESS)
        return FALSE;
    if (!(style & WS_EX_LAYERED))
        SetWindowLongPtrW(window, GWL_EXSTYLE, style | WS_EX_LAYERED);
    return SetLayeredWindowAttributes(window, key, 0, LWA_COLORKEY);
}

} // namespace ce
