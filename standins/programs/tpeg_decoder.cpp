// Stand-in for the TPEG decoder from elsewhere ("tpegparser"): a hidden
// window that takes the gathered TPEG packets as WM_COPYDATA (dwData 0;
// wParam 1 from the DMB program, 0 from the traffic shell), logs each and
// appends its bytes, in the order they came, to "\TEMP\TpegParser.dat",
// so a test can check what reached it.
#include "standin_window.h"

#include "common/fixed_messages.h"
#include "common/window_titles.h"

namespace {

constexpr const wchar_t* kReceivedFile = L"\\TEMP\\TpegParser.dat";

void Keep(const COPYDATASTRUCT* data) {
    if (data == nullptr || data->dwData != ipc::tpeg::kCode || data->lpData == nullptr ||
        data->cbData == 0)
        return;
    HANDLE file = CreateFileW(kReceivedFile, FILE_APPEND_DATA,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        standin::LogLine("cannot keep the bytes: %lu", GetLastError());
        return;
    }
    DWORD written = 0;
    WriteFile(file, data->lpData, data->cbData, &written, nullptr);
    CloseHandle(file);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    standin::Behaviour behaviour;
    behaviour.title = ipc::title::TPEG_DECODER;
    behaviour.startVisible = false;
    behaviour.onMessage = [](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
        if (message != WM_COPYDATA)
            return false;
        Keep(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        result = TRUE;
        return true;
    };
    return standin::Run(instance, commandLine, behaviour);
}
