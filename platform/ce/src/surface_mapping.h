// The named file mapping behind a shared surface: a header, then the
// pixels of a 32-bit top-down DIB.
#pragma once

#include <ce/shared_surface.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace ce::detail {

struct SurfaceHeader {
    uint32_t magic;
    int32_t width;
    int32_t height;
    uint32_t stride;
    uint32_t reserved[12];
};
static_assert(sizeof(SurfaceHeader) == 64);
static_assert(offsetof(SurfaceHeader, stride) == 12);

constexpr uint32_t kSurfaceMagic = 0x46525553; // "SURF"
constexpr int kMaxSurfaceSide = 4096;
// The pixels follow the header; CreateDIBSection takes a DWORD-aligned
// offset into the mapping.
constexpr DWORD kPixelOffset = sizeof(SurfaceHeader);

std::wstring SurfaceMappingName(uint32_t token);
uint32_t SurfaceStride(int width);
uint64_t SurfaceMappingSize(int width, int height);
bool ValidSurfaceSize(int width, int height);

// Makes the DIB section over objects->mapping and a memory DC with it
// selected; on failure releases what it made (not the mapping).
bool SelectSurfaceDib(int width, int height, SurfaceObjects* objects);
// Releases the DC, the DIB section and the mapping.
void ReleaseSurfaceObjects(SurfaceObjects* objects);

} // namespace ce::detail
