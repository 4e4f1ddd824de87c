#include <ce/load_bitmap.h>

#include "bmp_layout.h"

#include <cstring>
#include <vector>

namespace {

// The unit's largest pictures are full screens of a few MiB; a bigger file
// is no bitmap of ours and is not read into memory.
constexpr LONGLONG kMaxFileBytes = 64 * 1024 * 1024;

bool ReadWholeFile(LPCWSTR fileName, std::vector<uint8_t>* bytes) {
    HANDLE file = CreateFileW(fileName, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size = {};
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart <= kMaxFileBytes;
    if (ok) {
        bytes->resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        ok = bytes->empty() ||
             (ReadFile(file, bytes->data(), static_cast<DWORD>(bytes->size()), &read, nullptr) &&
              read == bytes->size());
    }
    CloseHandle(file);
    return ok;
}

} // namespace

HBITMAP SHLoadDIBitmap(LPCWSTR fileName) {
    if (fileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(fileName, &bytes))
        return nullptr;
    const std::optional<ce::detail::BmpLayout> layout =
        ce::detail::ParseBmp(bytes.data(), bytes.size());
    if (!layout) {
        SetLastError(ERROR_BAD_FORMAT);
        return nullptr;
    }
    void* pixels = nullptr;
    HBITMAP bitmap =
        CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(layout->bitmapInfo.data()),
                         DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap == nullptr || pixels == nullptr) {
        if (bitmap != nullptr)
            DeleteObject(bitmap);
        return nullptr;
    }
    std::memcpy(pixels, bytes.data() + layout->pixelOffset, layout->pixelBytes);
    return bitmap;
}
