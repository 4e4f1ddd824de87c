// Tables of touch scripts for a fixture window: each case prepares the
// window, touches it, and names the notifications its main window must
// receive, in order.
#pragma once

#include "window_fixture.h"

#include <functional>
#include <vector>

struct TouchScript {
    const char* name;
    std::function<void()> setup; // may be empty
    std::function<void()> touch;
    std::vector<Post> expected;
};

// Runs each script after `reset`, expecting exactly its posts.
void ExpectPosts(CWindowFixture& fixture, const std::vector<TouchScript>& scripts,
                 const std::function<void()>& reset);

inline Post FingerDownPost(int x, int y) {
    return {UM_LBUTTON_DOWN, static_cast<WPARAM>(x), y};
}
inline Post FingerUpPost(int x, int y) {
    return {UM_LBUTTON_UP, static_cast<WPARAM>(x), y};
}
