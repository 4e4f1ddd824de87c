#include <ce/shared_surface.h>

#include "surface_mapping.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedSurface, OpensInTheSameProcessAndShowsTheSamePixels) {
    ce::SharedSurface surface;
    ASSERT_TRUE(surface.Create(40, 30));
    EXPECT_EQ(surface.Width(), 40);
    EXPECT_EQ(surface.Height(), 30);
    SetPixel(surface.GetDC(), 39, 29, RGB(9, 8, 7));

    ce::SharedSurfaceView view;
    ASSERT_TRUE(view.Open(surface.Token())) << GetLastError();
    EXPECT_EQ(view.Width(), 40);
    EXPECT_EQ(view.Height(), 30);
    EXPECT_NE(view.GetDC(), surface.GetDC());
    EXPECT_EQ(GetPixel(view.GetDC(), 39, 29), RGB(9, 8, 7));
    EXPECT_EQ(GetPixel(view.GetDC(), 0, 0), RGB(0, 0, 0));
    EXPECT_FALSE(view.Open(surface.Token())) << "opened twice";
}

TEST(SharedSurface, CreateRefusesBadSizesAndASecondCreate) {
    ce::SharedSurface surface;
    const int sizes[][2] = {{0, 10}, {10, 0}, {-1, 10}, {4097, 10}, {10, 4097}};
    for (const auto& size : sizes)
        EXPECT_FALSE(surface.Create(size[0], size[1])) << size[0] << "x" << size[1];
    EXPECT_EQ(surface.Token(), 0u);
    ASSERT_TRUE(surface.Create(8, 8));
    EXPECT_FALSE(surface.Create(16, 16));
    EXPECT_EQ(surface.Width(), 8);
    surface.Release();
    EXPECT_EQ(surface.GetDC(), nullptr);
    EXPECT_TRUE(surface.Create(16, 16)) << "created again after release";
}

TEST(SharedSurface, TokensAreDistinctAndDieWithTheirSurface) {
    ce::SharedSurface first;
    ce::SharedSurface second;
    ASSERT_TRUE(first.Create(4, 4));
    ASSERT_TRUE(second.Create(4, 4));
    EXPECT_NE(first.Token(), second.Token());
    const uint32_t token = first.Token();
    first.Release();
    ce::SharedSurfaceView view;
    EXPECT_FALSE(view.Open(token));
    EXPECT_FALSE(view.Open(0));
}

TEST(SharedSurface, ViewRefusesAMappingThatIsNoSurface) {
    struct Case {
        const char* what;
        uint32_t magic;
        int32_t width, height;
        DWORD mappingBytes;
    };
    const Case cases[] = {
        {"wrong magic", 0x12345678, 4, 4, 4096},
        {"zero width", ce::detail::kSurfaceMagic, 0, 4, 4096},
        {"larger than the mapping", ce::detail::kSurfaceMagic, 4096, 4096, 4096},
    };
    uint32_t token = 0x7E570000;
    for (const Case& c : cases) {
        ++token;
        HANDLE mapping =
            CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, c.mappingBytes,
                               ce::detail::SurfaceMappingName(token).c_str());
        ASSERT_NE(mapping, nullptr) << c.what;
        auto* header = static_cast<ce::detail::SurfaceHeader*>(
            MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(ce::detail::SurfaceHeader)));
        ASSERT_NE(header, nullptr) << c.what;
        header->magic = c.magic;
        header->width = c.width;
        header->height = c.height;
        header->stride = ce::detail::SurfaceStride(c.width);
        UnmapViewOfFile(header);

        ce::SharedSurfaceView view;
        EXPECT_FALSE(view.Open(token)) << c.what;
        EXPECT_EQ(view.GetDC(), nullptr) << c.what;
        CloseHandle(mapping);
    }
}

} // namespace
