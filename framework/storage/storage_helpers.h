// The two removable storages and plain-text folder paths (UTF-16,
// backslash separated, rooted, no drive letters), shared by the music,
// movie and photo programs. No state; safe on any thread. Only
// IsStoragePresent and FileExists touch the file system, through one
// first-file search each.
#pragma once

#include <afxwin.h>

// The storage a path or a list entry belongs to; the media programs show
// and keep the same numbers.
enum StorageNumber {
    kStorageNone = 0,
    kStorageSd = 1,  // "\SDMMC DISK"
    kStorageUsb = 2, // "\USB DISK"
};

// 1 when the root of storage 1 or 2 exists, else 0 (also for any other
// number).
int IsStoragePresent(int storage);
// 1 when the file or folder exists, else 0.
int FileExists(const CString& path);
// The storage whose root the path begins with, case ignored: the first 11
// characters against "\SDMMC DISK", else the first 9 against "\USB DISK";
// kStorageNone otherwise.
int GetStorageOfPath(const CString& path);

// Joins a folder and a name. The folder is normalised first: each "/"
// becomes "\" and trailing "\" are removed ("\" alone becomes ""). The
// name "." gives that folder; ".." its parent, or "" when the folder's
// last "\" is its first character or it has none. Any other name is
// appended after a "\" as it is. So "\" and "USB DISK" give "\USB DISK".
CString CombinePath(const CString& folder, const CString& name);
// Everything before the last "\"; "" when there is none or it is the first
// character ("\SDMMC DISK" gives "", the list of roots).
CString GetParentPath(const CString& path);
// Everything after the last "\"; "" when there is none (not the name).
CString GetFileName(const CString& path);
