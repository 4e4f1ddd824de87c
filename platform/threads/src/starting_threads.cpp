#include <threads/starting_threads.h>

#include <winternl.h>

#include <atomic>
#include <cstddef>

// Hands out the threads of a process one after the other (ntdll, since
// Windows Vista): one call per thread of this process, where a Toolhelp
// snapshot lists the threads of every process (5 to 13 ms with a test
// session's processes under Wine, against 0.3).
extern "C" NTSTATUS NTAPI NtGetNextThread(HANDLE process, HANDLE thread, ACCESS_MASK access,
                                          ULONG attributes, ULONG flags, PHANDLE next);

namespace threads {
namespace {

constexpr NTSTATUS kNoMoreEntries = static_cast<NTSTATUS>(0x8000001A);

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
    const DWORD self = GetCurrentThreadId();
    int starting = 0;
    HANDLE thread = nullptr;
    for (;;) {
        HANDLE next = nullptr;
        const NTSTATUS status = NtGetNextThread(GetCurrentProcess(), thread,
                                                THREAD_QUERY_LIMITED_INFORMATION, 0, 0, &next);
        if (thread)
            CloseHandle(thread);
        if (status == kNoMoreEntries)
            return starting;
        if (status < 0)
            return -1;
        thread = next;
        const DWORD id = GetThreadId(thread);
        if (id == 0) {
            CloseHandle(thread);
            return -1;
        }
        if (id != self && !HasStarted(id))
            ++starting;
    }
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
