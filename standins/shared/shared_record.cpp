#include "shared_record.h"

namespace standin {

CrossProcessLock::CrossProcessLock(HANDLE mutex) : m_mutex(mutex) {
    if (m_mutex != nullptr)
        WaitForSingleObject(m_mutex, INFINITE);
}

CrossProcessLock::~CrossProcessLock() {
    if (m_mutex != nullptr)
        ReleaseMutex(m_mutex);
}

SharedRecord::SharedRecord(const wchar_t* file, const wchar_t* mappingName, const wchar_t* lockName,
                           size_t size, const std::function<void(void*)>& prepare)
    : m_size(size) {
    m_lock = CreateMutexW(nullptr, FALSE, lockName);
    CrossProcessLock guard(m_lock);
    m_file = CreateFileW(file, GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_file == INVALID_HANDLE_VALUE)
        return;
    // A mapping of this name that exists already is returned as it is, so
    // every process shares one view of the file.
    m_mapping = CreateFileMappingW(m_file, nullptr, PAGE_READWRITE, 0, static_cast<DWORD>(size),
                                   mappingName);
    if (m_mapping == nullptr)
        return;
    m_view = MapViewOfFile(m_mapping, FILE_MAP_ALL_ACCESS, 0, 0, size);
    if (m_view != nullptr && prepare)
        prepare(m_view);
}

SharedRecord::~SharedRecord() {
    if (m_view != nullptr)
        UnmapViewOfFile(m_view);
    if (m_mapping != nullptr)
        CloseHandle(m_mapping);
    if (m_file != INVALID_HANDLE_VALUE)
        CloseHandle(m_file);
    if (m_lock != nullptr)
        CloseHandle(m_lock);
}

void SharedRecord::Flush() const {
    if (m_view != nullptr)
        FlushViewOfFile(m_view, m_size);
}

void AppendLine(const wchar_t* path, const std::string& line) {
    HANDLE log =
        CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE)
        return;
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(log, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(log);
}

} // namespace standin
