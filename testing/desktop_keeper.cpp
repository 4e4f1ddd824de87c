// Keeps the test session's virtual desktop open from the session's start
// to its end.
//
// Wine closes a desktop a second after the last program that used it has
// ended, and the next program that needs one starts the desktop's explorer
// itself. That explorer inherits the program's standard error, which ctest
// reads to its end, so the test whose program started it is not done until
// the desktop closes again: as long as other tests keep using the desktop
// it waits for them, at worst until its time limit. The test session
// starts this program detached from every test's output, before the first
// test, and its Wine server ends it with the session.
//
// It has no window (no broadcast ever waits for it) and serves nothing;
// being a program on the desktop is all it does.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
    // The desktop of the session (started by now; otherwise this starts it).
    if (GetDesktopWindow() == nullptr)
        return 1;
    Sleep(INFINITE);
    return 0;
}
