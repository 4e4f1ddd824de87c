#include "touch_script.h"

#include <gtest/gtest.h>

void ExpectPosts(CWindowFixture& fixture, const std::vector<TouchScript>& scripts,
                 const std::function<void()>& reset) {
    for (const TouchScript& script : scripts) {
        reset();
        if (script.setup)
            script.setup();
        script.touch();
        const std::vector<Post> posts = fixture.TakePosts();
        EXPECT_EQ(posts, script.expected) << script.name << ": got " << Describe(posts);
    }
}
