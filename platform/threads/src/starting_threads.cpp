#include <threads/starting_threads.h>

#include <tlhelp32.h>

#include <atomic>
#include <cstddef>

namespace threads {
namespace {

// The threads of this process that have started and not ended, by id (0: a
// free slot). Constant-initialised, since the loader reports the process's
// start before any constructor of the program has run. A thread that finds
// no free slot goes unrecorded, and an exit waits out its limit.
constexpr size_t kSlots = 1024;
std::atomic<DWORD> s_started[kSlots];

void Record(DWORD id) {
    for (std::atomic<DWORD>& slot : s_started) {
        DWORD expected = 0;
        if (slot.compare_exchange_strong(expected, id))
            return;
    }
}

void Forget(DWORD id) {
    for (std::atomic<DWORD>& slot : s_started) {
        DWORD expected = id;
        if (slot.compare_exchange_strong(expected, 0))
            return;
    }
}

bool HasStarted(DWORD id) {
    for (const std::atomic<DWORD>& slot : s_started) {
        if (slot.load() == id)
            return true;
    }
    return false;
}

// Runs in each thread as it starts (before its own code) and as it ends,
// and in the first thread for the process's start.
void NTAPI OnThreadEvent(PVOID, DWORD reason, PVOID) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
    case DLL_THREAD_ATTACH:
        Record(GetCurrentThreadId());
        break;
    case DLL_THREAD_DETACH:
        Forget(GetCurrentThreadId());
        break;
    default:
        break;
    }
}

// The threads of this process, other than the caller, that have not
// started; -1 when they could not be listed.
int CountStartingThreads() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return -1;
    const DWORD process = GetCurrentProcessId();
    const DWORD self = GetCurrentThreadId();
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    int starting = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == process && entry.th32ThreadID != self &&
            !HasStarted(entry.th32ThreadID))
            ++starting;
    }
    CloseHandle(snapshot);
    return starting;
}

} // namespace

// The loader calls the callbacks the C runtime gathers between .CRT$XLA
// and .CRT$XLZ (the program's TLS callbacks) for every thread's start and
// end; "used" keeps this one, which nothing names, in the program.
extern "C" __attribute__((section(".CRT$XLF"), used))
const PIMAGE_TLS_CALLBACK headunit_thread_events = OnThreadEvent;

bool AwaitStartingThreads(DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        const int starting = CountStartingThreads();
        if (starting <= 0)
            return starting == 0;
        if (GetTickCount64() >= deadline)
            return false;
        // The process is ending: there is no message to pump.
        Sleep(1);
    }
}

} // namespace threads
