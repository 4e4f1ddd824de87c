#include "storage_fixture.h"

#include <cwchar>
#include <vector>

namespace {

const wchar_t* const kRoots[] = {L"\\SDMMC DISK", L"\\USB DISK"};

// Removes a folder and everything below it; "." and ".." are skipped, or
// the delete would climb into the parent.
void RemoveTree(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileW(path.c_str());
        return;
    }
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        std::vector<std::wstring> children;
        do {
            if (wcscmp(data.cFileName, L".") != 0 && wcscmp(data.cFileName, L"..") != 0)
                children.push_back(path + L"\\" + data.cFileName);
        } while (FindNextFileW(find, &data));
        FindClose(find);
        for (const std::wstring& child : children)
            RemoveTree(child);
    }
    RemoveDirectoryW(path.c_str());
}

bool MakeParents(const std::wstring& path) {
    for (size_t slash = path.find(L'\\', 1); slash != std::wstring::npos;
         slash = path.find(L'\\', slash + 1)) {
        const std::wstring parent = path.substr(0, slash);
        if (!CreateDirectoryW(parent.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    return true;
}

} // namespace

StorageFixture::StorageFixture() {
    wchar_t previous[MAX_PATH];
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, previous);
    if (length == 0 || length >= MAX_PATH)
        return;
    m_previousDirectory = previous;
    if (!SetCurrentDirectoryW(L"C:\\"))
        return;
    for (const wchar_t* root : kRoots)
        RemoveTree(root);
    m_ready = true;
}

StorageFixture::~StorageFixture() {
    if (m_ready)
        for (const wchar_t* root : kRoots)
            RemoveTree(root);
    if (!m_previousDirectory.empty())
        SetCurrentDirectoryW(m_previousDirectory.c_str());
}

bool StorageFixture::MakeFolder(const std::wstring& path, DWORD attributes) {
    if (!MakeParents(path))
        return false;
    if (!CreateDirectoryW(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    return attributes == 0 || SetFileAttributesW(path.c_str(), attributes);
}

bool StorageFixture::MakeFile(const std::wstring& path, DWORD attributes) {
    if (!MakeParents(path))
        return false;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, "media", 5, &written, nullptr) && written == 5;
    CloseHandle(file);
    return ok && (attributes == 0 || SetFileAttributesW(path.c_str(), attributes));
}

void StorageFixture::Remove(const std::wstring& path) {
    RemoveTree(path);
}

bool StorageFixture::KeepsHiddenAttribute() {
    const std::wstring probe = L"\\SDMMC DISK\\hidden.probe";
    if (!MakeFile(probe, FILE_ATTRIBUTE_HIDDEN))
        return false;
    const DWORD attributes = GetFileAttributesW(probe.c_str());
    RemoveTree(probe);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
}
