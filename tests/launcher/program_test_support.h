// Helpers for the tests that run the unit's programs and stand-ins together
// (on the test support of testing/): copies of the GUI stub at a program's
// path, and a unit with nothing running.
#pragma once

#include <windows.h>

#include <string>

namespace launcher_test {

// The GUI stub copied to `path` (it takes the title of the program its
// file is named after) while no program is there; removed again at
// destruction. Placed() is false when a real program is at the path.
class StubCopy {
  public:
    explicit StubCopy(std::wstring path);
    ~StubCopy();
    StubCopy(const StubCopy&) = delete;
    StubCopy& operator=(const StubCopy&) = delete;

    bool Placed() const { return m_placed; }
    const std::wstring& Path() const { return m_path; }

  private:
    std::wstring m_path;
    bool m_placed = false;
};

// Ends every process of another test or run that still has a window of
// the unit's programs (the controller, the GUI programs, the stand-ins),
// so a test starts from a unit with nothing running.
void EndUnitPrograms();

} // namespace launcher_test
