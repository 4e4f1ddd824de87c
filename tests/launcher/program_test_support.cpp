#include "program_test_support.h"

#include "common/fixed_messages.h"
#include "common/window_titles.h"
#include "testing/files.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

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

bool IsProgramNotBuilt(const std::wstring& fileName) {
    // The build's list, as "Music.exe|Movie.exe|...".
    const std::wstring list = std::wstring(L"|") + HEADUNIT_PROGRAMS_NOT_BUILT + L"|";
    return list.find(L"|" + fileName + L"|") != std::wstring::npos;
}

StubCopy::StubCopy(std::wstring path, Use use) : m_path(std::move(path)) {
    if (test_support::FileExists(m_path))
        return;
    const std::wstring fileName = m_path.substr(m_path.find_last_of(L"\\/") + 1);
    if (use == Use::ForUnitProgram && !IsProgramNotBuilt(fileName)) {
        ADD_FAILURE() << "the built program " << std::string(fileName.begin(), fileName.end())
                      << " is missing from its place";
        return;
    }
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
