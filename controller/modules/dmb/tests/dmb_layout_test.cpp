#include "dmb/dmb_layout.h"

#include <gtest/gtest.h>

namespace controller {
namespace {

TEST(DmbLayoutTest, DmbLayoutCode) {
    EXPECT_EQ(DmbLayoutCode(0), 217u);
    EXPECT_EQ(DmbLayoutCode(1), 219u);
    EXPECT_EQ(DmbLayoutCode(2), 218u);
    EXPECT_EQ(DmbLayoutCode(3), 220u);
    EXPECT_EQ(DmbLayoutCode(4), std::nullopt);
    EXPECT_EQ(DmbLayoutCode(-1), std::nullopt);
}

} // namespace
} // namespace controller
