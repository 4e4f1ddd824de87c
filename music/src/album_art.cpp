#include "album_art.h"

#include "asf_picture.h"
#include "id3_picture.h"

#include <ce/debug.h>

#include <windows.h>

#include <algorithm>

namespace music {

namespace {

// The first bytes an mp3 song must hold.
constexpr uint32_t kId3ProbeBytes = 1024;
// Tags and headers are read up to this many bytes: a larger one is cut
// there (a cover beyond it is not found) rather than read into memory
// whole on the file's word.
constexpr uint64_t kLongestRead = 16u * 1024 * 1024;

// The song file, open for reading while others read it too (the engine
// may hold it open).
class SongFile {
  public:
    explicit SongFile(const std::wstring& path)
        : m_handle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~SongFile() {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }
    SongFile(const SongFile&) = delete;
    SongFile& operator=(const SongFile&) = delete;

    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    bool Size(uint64_t* size) const {
        LARGE_INTEGER value;
        if (!GetFileSizeEx(m_handle, &value))
            return false;
        *size = static_cast<uint64_t>(value.QuadPart);
        return true;
    }
    // The first `count` bytes of the file; false when fewer arrive.
    bool ReadStart(size_t count, std::vector<uint8_t>* bytes) const {
        try {
            bytes->assign(count, 0);
        } catch (const std::bad_alloc&) {
            return false;
        }
        if (SetFilePointer(m_handle, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER)
            return false;
        size_t done = 0;
        while (done < count) {
            DWORD got = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<size_t>(count - done, 1u << 20));
            if (!ReadFile(m_handle, bytes->data() + done, chunk, &got, nullptr) || got == 0)
                return false;
            done += got;
        }
        return true;
    }

  private:
    HANDLE m_handle;
};

bool ContainsAfterFirst(const std::wstring& path, const wchar_t* lower, const wchar_t* upper) {
    return path.size() > 1 &&
           (path.find(lower, 1) != std::wstring::npos || path.find(upper, 1) != std::wstring::npos);
}

} // namespace

AlbumArt::AlbumArt(PictureDecoder& decoder, std::wstring pictureFile)
    : m_decoder(decoder), m_pictureFile(std::move(pictureFile)) {}

bool AlbumArt::LookFor(const std::wstring& path) {
    if (ContainsAfterFirst(path, L".mp3", L".MP3"))
        return SearchId3(path);
    if (ContainsAfterFirst(path, L".wma", L".WMA"))
        return SearchAsf(path);
    return false;
}

bool AlbumArt::SearchId3(const std::wstring& path) {
    if (path == m_cachedPath)
        return true;
    m_decoder.Release();
    m_cachedPath.clear();
    SongFile file(path);
    uint64_t size = 0;
    std::vector<uint8_t> bytes;
    if (!file.IsOpen() || !file.Size(&size) || size < kId3ProbeBytes ||
        !file.ReadStart(kId3ProbeBytes, &bytes))
        return false;
    const uint32_t tagSize = Id3TagSize(bytes.data(), bytes.size());
    if (tagSize == 0 || size < uint64_t{tagSize} + kId3ProbeBytes)
        return false;
    const uint64_t tagBytes = std::min<uint64_t>(uint64_t{tagSize} + kId3HeaderBytes, kLongestRead);
    if (!file.ReadStart(static_cast<size_t>(tagBytes), &bytes))
        return false;
    const std::vector<uint8_t> picture = FindId3Picture(bytes.data(), bytes.size());
    if (picture.empty() || !Show(picture))
        return false;
    m_cachedPath = path;
    return true;
}

bool AlbumArt::SearchAsf(const std::wstring& path) {
    if (path == m_cachedPath)
        return true;
    NKDbgPrintfW(L"CheckAlbumArtWMA: %s\r\n", path.c_str());
    SongFile file(path);
    uint64_t size = 0;
    std::vector<uint8_t> bytes;
    if (!file.IsOpen() || !file.Size(&size) || size < kAsfProbeBytes ||
        !file.ReadStart(kAsfProbeBytes, &bytes))
        return false;
    const uint32_t headerSize = AsfHeaderSize(bytes.data(), bytes.size());
    if (headerSize == 0 || size < headerSize)
        return false;
    if (!file.ReadStart(static_cast<size_t>(std::min<uint64_t>(headerSize, kLongestRead)), &bytes))
        return false;
    const std::vector<uint8_t> picture = FindAsfPicture(bytes.data(), bytes.size());
    if (picture.empty() || !Show(picture))
        return false;
    m_cachedPath = m_pictureFile;
    return true;
}

bool AlbumArt::Show(const std::vector<uint8_t>& picture) {
    // A picture file that cannot be written would leave an older song's
    // picture in it: nothing is decoded then.
    const HANDLE out = CreateFileW(m_pictureFile.c_str(), GENERIC_WRITE, 0, nullptr,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        NKDbgPrintfW(L"CreateFile failed with GLE = %d\r\n", static_cast<int>(GetLastError()));
        m_decoder.Release();
        return false;
    }
    DWORD written = 0;
    const bool whole = WriteFile(out, picture.data(), static_cast<DWORD>(picture.size()),
                                 &written, nullptr) &&
                       written == picture.size();
    CloseHandle(out);
    if (!whole) {
        m_decoder.Release();
        return false;
    }
    return m_decoder.DecodeFile(m_pictureFile);
}

} // namespace music
