#include "program_test_support.h"

#include "testing/files.h"
#include "testing/wait.h"

#include "common/fixed_messages.h"
#include "common/window_titles.h"

namespace launcher_test {

void EndUnitPrograms() {
    namespace title = ipc::title;
    const wchar_t* const titles[] = {
        title::CONTROLLER,    title::MAINSCREEN,   title::MUSIC,        title::MOVIE,
        title::PHOTO,         title::DMB,          title::TELMO,        title::SWIFTBAR,
        title::POPUP,         title::TPEGSHELL,    title::REVGUIDE,     title::SETTING,
        title::SCREENSAVER,   title::UPGRADE,      title::TPEG_DECODER, title::NAVIGATION,
        title::TRIP_PRESENCE, title::TRIP_CONTROL, L"FACTORY",          L"QarviFakeLogo",
    };
    for (const wchar_t* windowTitle : titles) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            HWND hwnd = FindWindowW(nullptr, windowTitle);
            DWORD processId = 0;
            if (!hwnd || !GetWindowThreadProcessId(hwnd, &processId) ||
                processId == GetCurrentProcessId())
                break;
            if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId)) {
                TerminateProcess(process, 1);
                WaitForSingleObject(process, 5000);
                CloseHandle(process);
            }
        }
    }
}

StubCopy::StubCopy(std::wstring path) : m_path(std::move(path)) {
    if (GetFileAttributesW(m_path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return;
    const std::wstring stub = test_support::ProgramFolder() + L"\\GuiStub.exe";
    m_placed = CopyFileW(stub.c_str(), m_path.c_str(), TRUE) != 0;
}

StubCopy::~StubCopy() {
    if (!m_placed)
        return;
    // The copy may still be running for a moment after its window closed.
    test_support::WaitFor([&] { return DeleteFileW(m_path.c_str()) != 0; }, 5000);
}

} // namespace launcher_test
