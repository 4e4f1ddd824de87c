// What the photo module does beside the launcher: records to every
// program window, the settings file, the file system. The controller
// implements it over its window cache and its objects; tests record it.
#pragma once

#include <cstdint>
#include <string>

namespace picture {

class PhotoPorts {
  public:
    virtual ~PhotoPorts() = default;

    // Every program window looked up again by its title into the window
    // cache the records go through.
    virtual void LookUpWindows() = 0;

    // WM_COPYDATA with the code to every cached program window, returning
    // when each has handled it. Called from the UI thread and from the
    // thumbnail workers.
    virtual void CopyToAll(uint32_t code, const void* data, uint32_t size) = 0;
    // The settings record written to its file.
    virtual void WriteSettings() = 0;
    // Deletes a file; a failure is ignored.
    virtual void RemoveFile(const std::wstring& path) = 0;
};

} // namespace picture
