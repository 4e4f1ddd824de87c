// Removable storage for tests: the SD card and the USB disk as the code
// sees them ("\SDMMC DISK", "\USB DISK"), made on drive C: of the test
// prefix with the current directory moved there, so rooted paths reach
// the fixture and the device image's own storage (drive D:) stays
// untouched.
#pragma once

#include <windows.h>

#include <string>

class StorageFixture {
  public:
    // Both roots absent, the current directory C:\.
    StorageFixture();
    // Removes what the fixture made and restores the current directory.
    ~StorageFixture();
    StorageFixture(const StorageFixture&) = delete;
    StorageFixture& operator=(const StorageFixture&) = delete;

    bool IsReady() const { return m_ready; }

    // A rooted folder ("\SDMMC DISK\Music"), with its parents.
    bool MakeFolder(const std::wstring& path, DWORD attributes = 0);
    // A small file at a rooted path, with its folders.
    bool MakeFile(const std::wstring& path, DWORD attributes = 0);
    // Takes a storage out: its root and everything below it go.
    void Remove(const std::wstring& path);

    // Whether this file system keeps the hidden attribute (Wine stores it
    // in an extended attribute, which some file systems lack).
    bool KeepsHiddenAttribute();

  private:
    std::wstring m_previousDirectory;
    bool m_ready = false;
};
