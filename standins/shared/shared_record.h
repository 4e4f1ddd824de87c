// What the stand-ins with state of their own (the board, the broadcast
// receiver) share: one record every process sees, in a named mapping of a
// file on the device root, guarded by a named mutex; and log files that
// several processes append whole lines to.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>

namespace standin {

// Holds a named mutex for the life of the object. A holder that died
// while holding it leaves it abandoned, and the wait still hands it over.
class CrossProcessLock {
  public:
    explicit CrossProcessLock(HANDLE mutex);
    ~CrossProcessLock();
    CrossProcessLock(const CrossProcessLock&) = delete;
    CrossProcessLock& operator=(const CrossProcessLock&) = delete;

  private:
    HANDLE m_mutex;
};

class SharedRecord {
  public:
    // Opens (or makes) the file, maps `size` bytes of it under the mapping
    // name, which every process gets the same view of, and hands the view
    // to `prepare` under the lock (to set up a record that is new or not
    // of its kind).
    SharedRecord(const wchar_t* file, const wchar_t* mappingName, const wchar_t* lockName,
                 size_t size, const std::function<void(void*)>& prepare);
    ~SharedRecord();
    SharedRecord(const SharedRecord&) = delete;
    SharedRecord& operator=(const SharedRecord&) = delete;

    // Null when the file or the mapping could not be made.
    void* View() const { return m_view; }
    HANDLE Lock() const { return m_lock; }
    void Flush() const;

  private:
    size_t m_size;
    HANDLE m_lock = nullptr;
    HANDLE m_file = INVALID_HANDLE_VALUE;
    HANDLE m_mapping = nullptr;
    void* m_view = nullptr;
};

// Appends the line and a line end in one write, opened shared, so lines
// of several processes never interleave.
void AppendLine(const wchar_t* path, const std::string& line);

} // namespace standin
