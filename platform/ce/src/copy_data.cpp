#include <ce/copy_data.h>

#include <ce/bounded_send.h>

namespace ce {

bool SendCopyData(HWND target, WPARAM wParam, ULONG_PTR code, const void* data, DWORD size,
                  UINT timeoutMs, LRESULT* result) {
    if (target == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (size != 0 && data == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    COPYDATASTRUCT record = {code, size, const_cast<void*>(data)};
    return SendBounded(target, WM_COPYDATA, wParam, reinterpret_cast<LPARAM>(&record), timeoutMs,
                       result);
}

} // namespace ce
