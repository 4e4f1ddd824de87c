#include "ce/video_key.h"

namespace ce {

BOOL ShowVideoThroughKeyColour(HWND window, COLORREF key) {
    // On the unit the key colour shows the video wherever it is on the
    // display; here only a top-level window can be layered (Wine drops the
    // layered style of a child), so the key is set on the window's
    // top-level window, whose surface holds what its children paint.
    HWND topLevel = GetAncestor(window, GA_ROOT);
    if (topLevel == nullptr)
        return FALSE;
    SetLastError(ERROR_SUCCESS);
    const LONG_PTR style = GetWindowLongPtrW(topLevel, GWL_EXSTYLE);
    if (style == 0 && GetLastError() != ERROR_SUCCESS)
        return FALSE;
    if (!(style & WS_EX_LAYERED))
        SetWindowLongPtrW(topLevel, GWL_EXSTYLE, style | WS_EX_LAYERED);
    return SetLayeredWindowAttributes(topLevel, key, 0, LWA_COLORKEY);
}

} // namespace ce
