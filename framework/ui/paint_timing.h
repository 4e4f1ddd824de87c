// The time a program spends in its own paints, for the paint benchmark.
//
// The benchmark creates a named shared record and starts the program with
// the record's name in HEADUNIT_PAINT_TIMING; every paint timed by a
// CUL2DPaintTiming scope then adds its performance-counter ticks to the
// record, which the benchmark reads between its repaints. Without the
// variable a scope costs one test of a flag: no clock is read. The
// benchmark can also have every paint compose the screen as it does after
// an element changed, to time both kinds of paint.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// The shared record, as the program writes it and the benchmark reads it.
struct PaintTimingRecord {
    uint32_t paints;   // paints timed so far
    uint32_t changeEachPaint; // not 0: every paint composes as after a change
    int64_t ticks;     // their time together, in performance-counter ticks
    int64_t frequency; // ticks a second
};
static_assert(sizeof(PaintTimingRecord) == 24, "PaintTimingRecord crosses processes");
static_assert(offsetof(PaintTimingRecord, paints) == 0, "PaintTimingRecord layout");
static_assert(offsetof(PaintTimingRecord, ticks) == 8, "PaintTimingRecord layout");
static_assert(offsetof(PaintTimingRecord, frequency) == 16, "PaintTimingRecord layout");

// The environment variable that names the record's file mapping.
constexpr wchar_t kPaintTimingVariable[] = L"HEADUNIT_PAINT_TIMING";

// Times what runs between its construction and its destruction as one
// paint, when the program was started with a record to report to.
class CUL2DPaintTiming {
  public:
    CUL2DPaintTiming();
    ~CUL2DPaintTiming();
    CUL2DPaintTiming(const CUL2DPaintTiming&) = delete;
    // Whether the benchmark asks this paint to compose as after a change.
    bool AsksForChange() const { return m_pRecord && m_pRecord->changeEachPaint != 0; }
    CUL2DPaintTiming& operator=(const CUL2DPaintTiming&) = delete;

  private:
    PaintTimingRecord* m_pRecord;
    LARGE_INTEGER m_start = {};
};
