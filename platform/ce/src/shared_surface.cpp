#include <ce/shared_surface.h>

#include "surface_mapping.h"

#include <atomic>

namespace ce {
namespace {

using namespace detail;

// Tokens start from the process id, so surfaces of different processes
// rarely meet; a token whose name is taken is skipped.
uint32_t NextTokenCandidate() {
    static std::atomic<uint32_t> counter{0};
    const uint32_t token = (GetCurrentProcessId() << 16) ^ (counter.fetch_add(1) & 0xFFFFu);
    return token == 0 ? 1 : token;
}

HANDLE CreateUniqueMapping(uint64_t size, uint32_t* token) {
    constexpr int kAttempts = 64;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const uint32_t candidate = NextTokenCandidate();
        HANDLE mapping = CreateFileMappingW(
            INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, static_cast<DWORD>(size >> 32),
            static_cast<DWORD>(size), SurfaceMappingName(candidate).c_str());
        if (mapping == nullptr)
            return nullptr;
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            *token = candidate;
            return mapping;
        }
        CloseHandle(mapping);
    }
    SetLastError(ERROR_ALREADY_EXISTS);
    return nullptr;
}

bool WriteHeader(HANDLE mapping, int width, int height) {
    auto* header = static_cast<SurfaceHeader*>(
        MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(SurfaceHeader)));
    if (header == nullptr)
        return false;
    *header = SurfaceHeader{};
    header->magic = kSurfaceMagic;
    header->width = width;
    header->height = height;
    header->stride = SurfaceStride(width);
    UnmapViewOfFile(header);
    return true;
}

// The size the header claims, when the mapping really is a surface that
// large. Mapping the whole section shows its size (rounded to pages).
bool ReadHeader(HANDLE mapping, int* width, int* height) {
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    if (view == nullptr)
        return false;
    MEMORY_BASIC_INFORMATION region = {};
    bool ok = VirtualQuery(view, &region, sizeof(region)) == sizeof(region) &&
              region.RegionSize >= sizeof(SurfaceHeader);
    if (ok) {
        const auto* header = static_cast<const SurfaceHeader*>(view);
        ok = header->magic == kSurfaceMagic && ValidSurfaceSize(header->width, header->height) &&
             header->stride == SurfaceStride(header->width) &&
             SurfaceMappingSize(header->width, header->height) <= region.RegionSize;
        if (ok) {
            *width = header->width;
            *height = header->height;
        }
    }
    UnmapViewOfFile(view);
    return ok;
}

} // namespace

SharedSurface::~SharedSurface() {
    Release();
}

bool SharedSurface::Create(int width, int height) {
    if (IsValid() || !ValidSurfaceSize(width, height)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    uint32_t token = 0;
    m_objects.mapping = CreateUniqueMapping(SurfaceMappingSize(width, height), &token);
    if (m_objects.mapping == nullptr)
        return false;
    if (!WriteHeader(m_objects.mapping, width, height) ||
        !SelectSurfaceDib(width, height, &m_objects)) {
        ReleaseSurfaceObjects(&m_objects);
        return false;
    }
    m_token = token;
    m_width = width;
    m_height = height;
    return true;
}

void SharedSurface::Release() {
    ReleaseSurfaceObjects(&m_objects);
    m_token = 0;
    m_width = 0;
    m_height = 0;
}

uint32_t SharedSurface::Token() const {
    if (!IsValid())
        return 0;
    GdiFlush();
    return m_token;
}

SharedSurfaceView::~SharedSurfaceView() {
    Release();
}

bool SharedSurfaceView::Open(uint32_t token) {
    if (IsValid() || token == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    m_objects.mapping =
        OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, SurfaceMappingName(token).c_str());
    if (m_objects.mapping == nullptr)
        return false;
    int width = 0;
    int height = 0;
    if (!ReadHeader(m_objects.mapping, &width, &height) ||
        !SelectSurfaceDib(width, height, &m_objects)) {
        ReleaseSurfaceObjects(&m_objects);
        SetLastError(ERROR_INVALID_DATA);
        return false;
    }
    m_width = width;
    m_height = height;
    return true;
}

void SharedSurfaceView::Release() {
    ReleaseSurfaceObjects(&m_objects);
    m_width = 0;
    m_height = 0;
}

} // namespace ce
