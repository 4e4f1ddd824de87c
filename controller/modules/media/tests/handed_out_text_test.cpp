// Only a text block the task allocator handed out is read as a subtitle
// text, and only within its block.
#include "media/win32/handed_out_text.h"

#include <objbase.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

wchar_t* TaskText(const wchar_t* text, size_t units) {
    auto* block = static_cast<wchar_t*>(CoTaskMemAlloc(units * sizeof(wchar_t)));
    std::memcpy(block, text, units * sizeof(wchar_t));
    return block;
}

TEST(HandedOutText, ATaskAllocatorTextIsRead) {
    wchar_t* text = TaskText(L"line one", 9);
    EXPECT_EQ(controller::HandedOutText(text, 511), std::wstring(L"line one"));
    EXPECT_EQ(controller::HandedOutText(text, 4), std::wstring(L"line")) << "at most maxUnits";
    CoTaskMemFree(text);
}

TEST(HandedOutText, AnUnterminatedBlockIsReadToItsEndOnly) {
    wchar_t* text = TaskText(L"abcdef", 6);
    const auto read = controller::HandedOutText(text, 511);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->compare(0, 6, L"abcdef"), 0);
    EXPECT_LE(read->size(), 8u) << "no more than the block holds (its size may be rounded up)";
    CoTaskMemFree(text);
}

TEST(HandedOutText, AnyOtherNumberIsNoText) {
    const wchar_t onTheStack[] = L"not handed out";
    EXPECT_FALSE(controller::HandedOutText(nullptr, 511).has_value());
    EXPECT_FALSE(controller::HandedOutText(reinterpret_cast<const void*>(0x12345678), 511));
    EXPECT_FALSE(controller::HandedOutText(reinterpret_cast<const void*>(0x10), 511));
    EXPECT_FALSE(controller::HandedOutText(reinterpret_cast<const void*>(0xFFFFFFF0u), 511));
    EXPECT_FALSE(controller::HandedOutText(onTheStack, 511).has_value());
}

} // namespace
