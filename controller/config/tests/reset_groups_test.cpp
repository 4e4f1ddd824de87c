// Each reset group sets exactly its own fields and nothing else.
#include "config/reset_groups.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct FieldValue {
    size_t offset;
    size_t size;
    int32_t value;
};

struct GroupCase {
    const char* name;
    controller::ResetGroups group;
    std::vector<FieldValue> fields;
};

const std::vector<GroupCase>& Groups() {
    static const std::vector<GroupCase> groups = {
        {"sound",
         controller::kResetSound,
         {{78, 1, 0},
          {79, 1, 0},
          {80, 4, 8},
          {84, 1, 0},
          {85, 1, 0},
          {86, 1, 0},
          {88, 4, 18},
          {92, 4, 18},
          {96, 4, 18},
          {101, 1, 1}}},
        {"FM transmitter", controller::kResetFmTransmitter, {{0, 1, 0}, {1, 1, 0}, {8, 4, 875}}},
        {"brightness",
         controller::kResetBrightness,
         {{28, 1, 0},
          {32, 4, 10},
          {36, 4, 10},
          {40, 4, 5},
          {44, 4, 8},
          {48, 4, 7},
          {52, 4, 0},
          {56, 4, 0}}},
        {"screen",
         controller::kResetScreen,
         {{78, 1, 0},
          {112, 4, 0},
          {116, 1, 0},
          {117, 1, 0},
          {118, 1, 1},
          {119, 1, 0},
          {120, 4, 0},
          {128, 1, 1}}},
        {"photo", controller::kResetPhoto, {{68, 4, 5000}, {72, 4, 0}, {76, 1, 1}}},
    };
    return groups;
}

void Put(unsigned char* image, const FieldValue& f) {
    for (size_t i = 0; i < f.size; ++i)
        image[f.offset + i] = static_cast<unsigned char>(static_cast<uint32_t>(f.value) >> (8 * i));
}

void ExpectImage(const ipc::SettingsRecord& record, const unsigned char* expected,
                 const char* name) {
    const auto* actual = reinterpret_cast<const unsigned char*>(&record);
    for (size_t i = 0; i < sizeof(record); ++i)
        EXPECT_EQ(actual[i], expected[i]) << name << ": byte " << i;
}

TEST(ResetGroupsTest, EachGroupSetsOnlyItsFields) {
    for (const GroupCase& g : Groups()) {
        ipc::SettingsRecord record;
        std::memset(static_cast<void*>(&record), 0xEE, sizeof(record));
        unsigned char expected[sizeof(record)];
        std::memset(expected, 0xEE, sizeof(expected));
        for (const FieldValue& f : g.fields)
            Put(expected, f);

        controller::ApplyResetGroups(record, g.group);
        ExpectImage(record, expected, g.name);
    }
}

TEST(ResetGroupsTest, CombinedGroupsSetTheUnionOfFields) {
    ipc::SettingsRecord record;
    std::memset(static_cast<void*>(&record), 0xEE, sizeof(record));
    unsigned char expected[sizeof(record)];
    std::memset(expected, 0xEE, sizeof(expected));
    for (const GroupCase& g : Groups())
        if (g.group != controller::kResetPhoto)
            for (const FieldValue& f : g.fields)
                Put(expected, f);

    controller::ApplyResetGroups(record, controller::kResetAllButPhoto);
    ExpectImage(record, expected, "all but photo");
}

} // namespace
