#include "ui/paint_timing.h"

namespace {

// The record named by the environment, mapped at the first paint and kept
// for the process's life; null when there is none. Paints run on the UI
// thread only.
PaintTimingRecord* Record() {
    static PaintTimingRecord* const record = []() -> PaintTimingRecord* {
        wchar_t name[MAX_PATH] = {};
        const DWORD length = GetEnvironmentVariableW(kPaintTimingVariable, name, MAX_PATH);
        if (length == 0 || length >= MAX_PATH)
            return nullptr;
        HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, name);
        if (!mapping)
            return nullptr;
        void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(PaintTimingRecord));
        // The view keeps the mapping alive on its own.
        CloseHandle(mapping);
        auto* mapped = static_cast<PaintTimingRecord*>(view);
        LARGE_INTEGER frequency;
        if (mapped && QueryPerformanceFrequency(&frequency))
            mapped->frequency = frequency.QuadPart;
        return mapped;
    }();
    return record;
}

} // namespace

CUL2DPaintTiming::CUL2DPaintTiming() : m_pRecord(Record()) {
    if (m_pRecord)
        QueryPerformanceCounter(&m_start);
}

CUL2DPaintTiming::~CUL2DPaintTiming() {
    if (!m_pRecord)
        return;
    LARGE_INTEGER end;
    QueryPerformanceCounter(&end);
    m_pRecord->ticks += end.QuadPart - m_start.QuadPart;
    ++m_pRecord->paints;
}
