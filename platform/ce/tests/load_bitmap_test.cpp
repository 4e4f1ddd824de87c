#include <ce/load_bitmap.h>

#include "bmp_bytes.h"
#include "testing/files.h"

#include <gtest/gtest.h>

namespace {

uint32_t Corners(int x, int y) {
    if (x == 0 && y == 0)
        return 0xFF0000; // red at the top left
    if (x == 9 && y == 5)
        return 0x0000FF; // blue at the bottom right
    return 0xFF00FF;
}

COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const COLORREF colour = GetPixel(memory, x, y);
    SelectObject(memory, previous);
    DeleteDC(memory);
    return colour;
}

TEST(SHLoadDIBitmap, LoadsAGoodFileAsADibSection) {
    test_support::TempFolder folder(L"ce_bmp");
    const std::wstring path = folder.File(L"good.bmp");
    ASSERT_TRUE(test_support::WriteFileBytes(path, ce_test::MakeBmp24(10, 6, Corners)));

    HBITMAP bitmap = SHLoadDIBitmap(path.c_str());
    ASSERT_NE(bitmap, nullptr);
    DIBSECTION dib = {};
    ASSERT_EQ(GetObjectW(bitmap, sizeof(dib), &dib), static_cast<int>(sizeof(dib)));
    EXPECT_EQ(dib.dsBm.bmWidth, 10);
    EXPECT_EQ(dib.dsBm.bmHeight, 6);
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 24);
    EXPECT_EQ(PixelOf(bitmap, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(bitmap, 9, 5), RGB(0, 0, 255));
    EXPECT_EQ(PixelOf(bitmap, 4, 3), RGB(255, 0, 255));
    DeleteObject(bitmap);
}

TEST(SHLoadDIBitmap, LoadsAPalettedFile) {
    test_support::TempFolder folder(L"ce_bmp");
    const std::wstring path = folder.File(L"grey.bmp");
    ASSERT_TRUE(test_support::WriteFileBytes(path, ce_test::MakeBmp8(3, 3, 256, 200)));
    HBITMAP bitmap = SHLoadDIBitmap(path.c_str());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(PixelOf(bitmap, 1, 1), RGB(200, 200, 200));
    DeleteObject(bitmap);
}

TEST(SHLoadDIBitmap, ReturnsNullForMissingTruncatedAndForeignFiles) {
    test_support::TempFolder folder(L"ce_bmp");
    std::vector<uint8_t> truncated = ce_test::MakeBmp24(10, 6, Corners);
    truncated.resize(truncated.size() - 1);
    const std::vector<uint8_t> headerOnly(truncated.begin(), truncated.begin() + 54);
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};

    struct Case {
        const wchar_t* name;
        const std::vector<uint8_t>* bytes; // null: the file is not made
    };
    const Case cases[] = {
        {L"missing.bmp", nullptr},         {L"empty.bmp", nullptr}, {L"truncated.bmp", &truncated},
        {L"header-only.bmp", &headerOnly}, {L"text.bmp", &text},
    };
    ASSERT_TRUE(test_support::WriteFileBytes(folder.File(L"empty.bmp"), {}));
    for (const Case& c : cases) {
        const std::wstring path = folder.File(c.name);
        if (c.bytes != nullptr) {
            ASSERT_TRUE(test_support::WriteFileBytes(path, *c.bytes));
        }
        HBITMAP bitmap = SHLoadDIBitmap(path.c_str());
        EXPECT_EQ(bitmap, nullptr) << std::string(c.name, c.name + wcslen(c.name));
        if (bitmap != nullptr)
            DeleteObject(bitmap);
    }
    EXPECT_EQ(SHLoadDIBitmap(nullptr), nullptr);
}

} // namespace
