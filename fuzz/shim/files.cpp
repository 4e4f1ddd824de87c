// The Win32 file calls of the shim over the host's POSIX calls. A handle is
// the host's file descriptor plus one, so 0 stays "no handle".
#include <windows.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

std::string HostPath(const wchar_t* path) {
    std::string out;
    for (; *path != 0; ++path) {
        const uint32_t c = static_cast<uint32_t>(*path) & 0xFFFF;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

int Descriptor(HANDLE file) {
    return static_cast<int>(reinterpret_cast<intptr_t>(file)) - 1;
}

BOOL Fail() {
    SetLastError(errno == ENOENT   ? ERROR_FILE_NOT_FOUND
                 : errno == EACCES ? ERROR_ACCESS_DENIED
                                   : ERROR_WRITE_FAULT);
    return FALSE;
}

} // namespace

HANDLE CreateFileW(const wchar_t* path, DWORD access, DWORD, SECURITY_ATTRIBUTES*,
                   DWORD disposition, DWORD, HANDLE) {
    int flags = (access & GENERIC_WRITE) != 0 ? ((access & GENERIC_READ) != 0 ? O_RDWR : O_WRONLY)
                                              : O_RDONLY;
    switch (disposition) {
    case CREATE_NEW:
        flags |= O_CREAT | O_EXCL;
        break;
    case CREATE_ALWAYS:
        flags |= O_CREAT | O_TRUNC;
        break;
    case OPEN_ALWAYS:
        flags |= O_CREAT;
        break;
    case TRUNCATE_EXISTING:
        flags |= O_TRUNC;
        break;
    default:
        break;
    }
    const int fd = open(HostPath(path).c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail();
        return INVALID_HANDLE_VALUE;
    }
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(fd + 1));
}

BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read, OVERLAPPED*) {
    const ssize_t got = ::read(Descriptor(file), buffer, size);
    if (read != nullptr)
        *read = got > 0 ? static_cast<DWORD>(got) : 0;
    return got >= 0 ? TRUE : Fail();
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD size, DWORD* written, OVERLAPPED*) {
    const ssize_t put = ::write(Descriptor(file), buffer, size);
    if (written != nullptr)
        *written = put > 0 ? static_cast<DWORD>(put) : 0;
    return put >= 0 ? TRUE : Fail();
}

BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size) {
    struct stat status;
    if (fstat(Descriptor(file), &status) != 0)
        return Fail();
    size->QuadPart = status.st_size;
    return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method) {
    const int64_t offset = distanceHigh != nullptr ? (static_cast<int64_t>(*distanceHigh) << 32) |
                                                         static_cast<DWORD>(distance)
                                                   : distance;
    const off_t at = lseek(Descriptor(file), static_cast<off_t>(offset),
                           method == FILE_END       ? SEEK_END
                           : method == FILE_CURRENT ? SEEK_CUR
                                                    : SEEK_SET);
    if (at < 0) {
        Fail();
        return INVALID_SET_FILE_POINTER;
    }
    return static_cast<DWORD>(at);
}

BOOL SetEndOfFile(HANDLE file) {
    const off_t at = lseek(Descriptor(file), 0, SEEK_CUR);
    return at >= 0 && ftruncate(Descriptor(file), at) == 0 ? TRUE : Fail();
}

BOOL FlushFileBuffers(HANDLE) {
    return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
    return close(Descriptor(handle)) == 0 ? TRUE : Fail();
}

BOOL DeleteFileW(const wchar_t* path) {
    return unlink(HostPath(path).c_str()) == 0 ? TRUE : Fail();
}

BOOL MoveFileExW(const wchar_t* from, const wchar_t* to, DWORD flags) {
    const std::string target = HostPath(to);
    if ((flags & MOVEFILE_REPLACE_EXISTING) == 0 && access(target.c_str(), F_OK) == 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return rename(HostPath(from).c_str(), target.c_str()) == 0 ? TRUE : Fail();
}

DWORD GetFileAttributesW(const wchar_t* path) {
    struct stat status;
    if (stat(HostPath(path).c_str(), &status) != 0) {
        Fail();
        return INVALID_FILE_ATTRIBUTES;
    }
    return S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

BOOL GetFileAttributesExW(const wchar_t* path, GET_FILEEX_INFO_LEVELS, void* data) {
    struct stat status;
    if (stat(HostPath(path).c_str(), &status) != 0)
        return Fail();
    auto* out = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(data);
    *out = {};
    out->dwFileAttributes =
        S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    out->nFileSizeLow = static_cast<DWORD>(static_cast<uint64_t>(status.st_size));
    out->nFileSizeHigh = static_cast<DWORD>(static_cast<uint64_t>(status.st_size) >> 32);
    return TRUE;
}

void Sleep(DWORD milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

DWORD GetTickCount() {
    using namespace std::chrono;
    return static_cast<DWORD>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

HANDLE FindFirstFileW(const wchar_t* path, WIN32_FIND_DATAW* found) {
    const std::string host = HostPath(path);
    struct stat status;
    if (host.find_first_of("*?") != std::string::npos || stat(host.c_str(), &status) != 0) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *found = {};
    found->dwFileAttributes =
        S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    const size_t slash = host.find_last_of('/');
    const std::string name = slash == std::string::npos ? host : host.substr(slash + 1);
    for (size_t i = 0; i < name.size() && i + 1 < MAX_PATH; ++i)
        found->cFileName[i] = static_cast<wchar_t>(static_cast<unsigned char>(name[i]));
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(1));
}

BOOL FindNextFileW(HANDLE, WIN32_FIND_DATAW*) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
}

BOOL FindClose(HANDLE) {
    return TRUE;
}
