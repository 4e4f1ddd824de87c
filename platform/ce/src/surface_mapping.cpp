#include "surface_mapping.h"

namespace ce::detail {

std::wstring SurfaceMappingName(uint32_t token) {
    wchar_t name[48];
    wsprintfW(name, L"Local\\HeadUnitSurface_%08X", token);
    return name;
}

uint32_t SurfaceStride(int width) {
    return static_cast<uint32_t>(width) * 4;
}

uint64_t SurfaceMappingSize(int width, int height) {
    return kPixelOffset + static_cast<uint64_t>(SurfaceStride(width)) * height;
}

bool ValidSurfaceSize(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxSurfaceSide && height <= kMaxSurfaceSide;
}

bool SelectSurfaceDib(int width, int height, SurfaceObjects* objects) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down: row 0 first in the mapping
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    objects->bitmap =
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, objects->mapping, kPixelOffset);
    if (objects->bitmap == nullptr)
        return false;
    objects->dc = CreateCompatibleDC(nullptr);
    if (objects->dc != nullptr) {
        objects->oldBitmap = SelectObject(objects->dc, objects->bitmap);
        if (objects->oldBitmap != nullptr && objects->oldBitmap != HGDI_ERROR)
            return true;
        DeleteDC(objects->dc);
        objects->dc = nullptr;
        objects->oldBitmap = nullptr;
    }
    DeleteObject(objects->bitmap);
    objects->bitmap = nullptr;
    return false;
}

void ReleaseSurfaceObjects(SurfaceObjects* objects) {
    if (objects->dc != nullptr) {
        SelectObject(objects->dc, objects->oldBitmap);
        DeleteDC(objects->dc);
    }
    if (objects->bitmap != nullptr)
        DeleteObject(objects->bitmap);
    if (objects->mapping != nullptr)
        CloseHandle(objects->mapping);
    *objects = SurfaceObjects();
}

} // namespace ce::detail
