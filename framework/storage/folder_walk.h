// One level of a folder listing as the media scans make it: the entries
// of a folder that match a pattern, without "." and ".." (which
// FindFirstFileW returns on Win32, never on Windows CE; a walk that
// followed them would climb out of the folder), and without entries whose
// path would be too long for the unit.
#pragma once

#include <afxwin.h>

#include <functional>

// An entry is skipped when folder length + name length + 2 reaches this,
// so every path a walk hands out, and a pattern built on it, stays well
// within the unit's path buffers; it also bounds how deep a recursive walk
// can go.
constexpr int kWalkPathLimit = 511;

struct FolderEntry {
    CString name;
    CString path; // folder + "\" + name
    DWORD attributes = 0;

    bool IsFolder() const { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
    bool IsHidden() const { return (attributes & FILE_ATTRIBUTE_HIDDEN) != 0; }
    bool IsSystem() const { return (attributes & FILE_ATTRIBUTE_SYSTEM) != 0; }
};

// Hands each entry of "folder\pattern" (pattern "*" or "*.*") to `visit`,
// in the file system's order, until `visit` returns false. False when the
// folder cannot be listed (then nothing was visited).
bool WalkFolder(const CString& folder, const wchar_t* pattern,
                const std::function<bool(const FolderEntry&)>& visit);
