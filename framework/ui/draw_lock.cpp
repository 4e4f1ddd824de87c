#include "ui/draw_lock.h"

#include <ce/debug.h>

CUL2DDrawLock::CUL2DDrawLock() : m_hMutex(CreateMutexW(nullptr, FALSE, nullptr)) {
    if (!m_hMutex)
        NKDbgPrintfW(L"CUL2DDrawLock: CreateMutexW failed (%lu)\r\n", GetLastError());
}

CUL2DDrawLock::~CUL2DDrawLock() {
    if (m_hMutex)
        CloseHandle(m_hMutex);
}

void CUL2DDrawLock::Lock() {
    // Without a mutex (creation failed) drawing goes unserialised rather
    // than stopping the program.
    if (m_hMutex && WaitForSingleObject(m_hMutex, INFINITE) == WAIT_FAILED)
        NKDbgPrintfW(L"CUL2DDrawLock: wait failed (%lu)\r\n", GetLastError());
}

void CUL2DDrawLock::Unlock() {
    if (m_hMutex && !ReleaseMutex(m_hMutex))
        NKDbgPrintfW(L"CUL2DDrawLock: ReleaseMutex failed (%lu)\r\n", GetLastError());
}

bool CUL2DDrawLock::LockUnlessSignalled(HANDLE stop) {
    if (!m_hMutex)
        return WaitForSingleObject(stop, 0) != WAIT_OBJECT_0;
    // The stop request comes first in the array, so when both are ready
    // the stop wins and the lock is not taken.
    HANDLE handles[2] = {stop, m_hMutex};
    switch (WaitForMultipleObjects(2, handles, FALSE, INFINITE)) {
    case WAIT_OBJECT_0 + 1:
    case WAIT_ABANDONED_0 + 1:
        // The stop may have come while the lock was being taken.
        if (WaitForSingleObject(stop, 0) == WAIT_OBJECT_0) {
            ReleaseMutex(m_hMutex);
            return false;
        }
        return true;
    case WAIT_OBJECT_0:
        return false;
    default:
        NKDbgPrintfW(L"CUL2DDrawLock: wait failed (%lu)\r\n", GetLastError());
        return false;
    }
}
