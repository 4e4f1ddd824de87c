// The paint timing a benchmark reads: with a shared record named in the
// environment every timed paint adds itself and its ticks to the record.
#include "ui/paint_timing.h"

#include <gtest/gtest.h>

#include <string>

TEST(PaintTiming, EveryTimedPaintAddsItselfAndItsTicksToTheNamedRecord) {
    const std::wstring name = L"PaintTimingTest." + std::to_wstring(GetCurrentProcessId());
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        sizeof(PaintTimingRecord), name.c_str());
    ASSERT_NE(mapping, nullptr);
    auto* record = static_cast<volatile PaintTimingRecord*>(
        MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(PaintTimingRecord)));
    ASSERT_NE(record, nullptr);
    // The record is looked up once, at the process's first timed paint.
    ASSERT_TRUE(SetEnvironmentVariableW(kPaintTimingVariable, name.c_str()));
    for (int i = 0; i < 3; ++i) {
        CUL2DPaintTiming paint;
        Sleep(1);
    }
    SetEnvironmentVariableW(kPaintTimingVariable, nullptr);
    EXPECT_EQ(record->paints, 3u);
    EXPECT_GT(record->frequency, 0);
    // Three paints of at least a millisecond each.
    EXPECT_GE(record->ticks, 3 * record->frequency / 1000);
    UnmapViewOfFile(const_cast<PaintTimingRecord*>(record));
    CloseHandle(mapping);
}
