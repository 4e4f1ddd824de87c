// The main of every test program: GoogleTest's own, and before the
// process ends a wait for the threads it started (GoogleTest's among them)
// to be past their start, which Wine cannot end safely
// (threads/starting_threads.h).
#include <threads/starting_threads.h>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    if (!threads::AwaitStartingThreads(threads::kExitWaitMs))
        std::fprintf(stderr, "a thread of the test program was still starting at its end\n");
    return result;
}
