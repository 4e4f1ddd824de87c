#include "ui/drawing_changes.h"

#include <atomic>

namespace {

std::atomic<uint32_t> g_generation{0};
thread_local int t_uncountedDepth = 0;

} // namespace

void MarkDrawingChanged() {
    if (t_uncountedDepth > 0)
        return;
    g_generation.fetch_add(1, std::memory_order_release);
}

uint32_t DrawingGeneration() {
    return g_generation.load(std::memory_order_acquire);
}

CUL2DUncountedChanges::CUL2DUncountedChanges() {
    ++t_uncountedDepth;
}

CUL2DUncountedChanges::~CUL2DUncountedChanges() {
    --t_uncountedDepth;
}
