#include <ce/bounded_send.h>

namespace ce {

bool SendBounded(HWND target, UINT message, WPARAM wParam, LPARAM lParam, UINT timeoutMs,
                 LRESULT* result) {
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(target, message, wParam, lParam, SMTO_ABORTIFHUNG, timeoutMs, &answer))
        return false;
    if (result != nullptr)
        *result = static_cast<LRESULT>(answer);
    return true;
}

} // namespace ce
