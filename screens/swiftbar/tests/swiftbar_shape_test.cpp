// The quick bar's outline on plain pixel rows: only pixels that are not the
// key colour are covered, at the cell's offset, one run per stretch.
#include "swiftbar_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr uint32_t K = 0x00FF00FF; // the key colour in a 32-bit DIB
constexpr uint32_t P = 0x00102030; // any drawn pixel

std::string RunsOf(const std::vector<uint32_t>& row, int offsetX) {
    std::vector<RECT> runs;
    AppendOpaqueRuns(row.data(), static_cast<int>(row.size()), 7, offsetX, K, runs);
    std::string text;
    for (const RECT& run : runs) {
        EXPECT_EQ(run.top, 7);
        EXPECT_EQ(run.bottom, 8);
        text +=
            (text.empty() ? "" : " ") + std::to_string(run.left) + "-" + std::to_string(run.right);
    }
    return text;
}

TEST(SwiftbarShape, OnlyPixelsThatAreNotTheKeyAreCovered) {
    const struct {
        const char* name;
        std::vector<uint32_t> row;
        int offsetX;
        const char* runs;
    } cases[] = {
        {"empty row", {}, 0, ""},
        {"all key", {K, K, K}, 0, ""},
        {"all drawn", {P, P, P}, 0, "0-3"},
        {"one pixel", {P}, 0, "0-1"},
        {"rounded key", {K, P, P, K}, 0, "1-3"},
        {"two stretches", {P, K, K, P, P}, 0, "0-1 3-5"},
        {"at the third cell", {K, P, K}, 120, "121-122"},
        // The byte above the colour is not part of it.
        {"key with a high byte", {0xFF000000u | K, P}, 0, "1-2"},
        {"near key is drawn", {0x00FF00FE, K}, 0, "0-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunsOf(c.row, c.offsetX), c.runs) << c.name;
}

TEST(SwiftbarShape, RunsAreAppendedToWhatIsThere) {
    std::vector<RECT> runs = {RECT{0, 0, 1, 1}};
    const uint32_t row[] = {P, K};
    AppendOpaqueRuns(row, 2, 3, 60, K, runs);
    AppendOpaqueRuns(row, -1, 4, 60, K, runs);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].left, 60);
    EXPECT_EQ(runs[1].right, 61);
    EXPECT_EQ(runs[1].top, 3);
}

} // namespace
