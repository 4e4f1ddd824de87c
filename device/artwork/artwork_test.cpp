// The drawn artwork as the programs will load it: every file that an image
// table names is in the device image and loads as a 24-bit bitmap.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

struct TableRow {
    const char* table;
    int id;
    const wchar_t* name;
};

const std::vector<TableRow> kTableRows = {
#include "table_rows.inc"
};

} // namespace

TEST(Artwork, EveryTableFileLoadsAs24BitBitmap) {
    ASSERT_FALSE(kTableRows.empty());
    for (const TableRow& row : kTableRows) {
        if (row.name[0] == L'\0')
            continue;
        SCOPED_TRACE(std::string(row.table) + " id " + std::to_string(row.id));
        const std::wstring path = std::wstring(L"\\ResidentFlash\\System\\Images\\") + row.name;
        HBITMAP bitmap = static_cast<HBITMAP>(
            LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
        ASSERT_NE(bitmap, nullptr) << "cannot load " << std::string(path.begin(), path.end());
        DIBSECTION dib{};
        EXPECT_EQ(GetObjectW(bitmap, sizeof dib, &dib), static_cast<int>(sizeof dib));
        EXPECT_EQ(dib.dsBmih.biBitCount, 24);
        EXPECT_GT(dib.dsBm.bmWidth, 0);
        DeleteObject(bitmap);
    }
}
