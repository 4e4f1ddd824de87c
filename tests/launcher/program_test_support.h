// Helpers for the tests that run the unit's programs and stand-ins together
// (on the test support of testing/): copies of the GUI stub at a program's
// path, and a unit with nothing running.
#pragma once

#include <windows.h>

#include <string>

namespace launcher_test {

// The GUI stub (it takes the title of the program its file is named after)
// copied to `path` while no program is there; removed again at
// destruction. Placed() is false when a program is at the path.
//
// ForUnitProgram: `path` is where the controller starts one of the unit's
// programs. The stub stands in only for a program not built yet (the
// build's HEADUNIT_PROGRAMS_NOT_BUILT); a built program missing from its
// path is a test failure. AnyName: a copy under any name, for the stub's
// own tests.
class StubCopy {
  public:
    enum class Use { ForUnitProgram, AnyName };

    explicit StubCopy(std::wstring path, Use use = Use::ForUnitProgram);
    ~StubCopy();
    StubCopy(const StubCopy&) = delete;
    StubCopy& operator=(const StubCopy&) = delete;

    bool Placed() const { return m_placed; }
    const std::wstring& Path() const { return m_path; }

  private:
    std::wstring m_path;
    bool m_placed = false;
};

// True when the program of this file name ("Music.exe") is not built yet.
bool IsProgramNotBuilt(const std::wstring& fileName);

// Ends every process of another test or run that still has a window of
// the unit's programs (the controller, the GUI programs, the stand-ins),
// so a test starts from a unit with nothing running.
void EndUnitPrograms();

} // namespace launcher_test
