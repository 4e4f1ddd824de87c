// A file of the fuzz input's bytes, for readers that take a path: one
// folder per process below the host's temporary folder (libFuzzer's fork
// mode runs several processes at once), removed when the process ends.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

class TempFolder {
  public:
    TempFolder() {
        const char* base = std::getenv("TMPDIR");
        m_path = std::string(base != nullptr && *base != 0 ? base : "/tmp") + "/headunit-fuzz-" +
                 std::to_string(getpid());
        std::system(("mkdir -p '" + m_path + "'").c_str());
    }
    ~TempFolder() { std::system(("rm -rf '" + m_path + "'").c_str()); }

    // The file's path as the reader takes it; the file holds exactly the bytes.
    std::wstring Write(const char* name, const uint8_t* data, size_t size) const {
        const std::string path = m_path + "/" + name;
        FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr || (size != 0 && std::fwrite(data, 1, size, file) != size)) {
            std::perror(path.c_str());
            std::abort();
        }
        std::fclose(file);
        return Wide(path);
    }

    // The path of a file that is not there.
    std::wstring Absent(const char* name) const {
        const std::string path = m_path + "/" + name;
        std::remove(path.c_str());
        return Wide(path);
    }

  private:
    static std::wstring Wide(const std::string& path) {
        return std::wstring(path.begin(), path.end());
    }

    std::string m_path;
};

// The one folder of the process.
inline const TempFolder& Temp() {
    static const TempFolder folder;
    return folder;
}

} // namespace fuzz
