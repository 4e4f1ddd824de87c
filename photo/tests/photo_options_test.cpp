// The viewer's plain arithmetic and readers: slide time index and
// milliseconds, rotation steps, pages, page buttons and counter, stepping
// through pictures over folder and file mixes, the answer records.
#include "photo_answers.h"
#include "photo_browse.h"
#include "photo_options.h"

#include "common/payloads.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace photo;

TEST(PhotoOptions, SlideTimeIndexAndMillisecondsIncludingBadValues) {
    const struct {
        int32_t ms;
        int index;
    } cases[] = {
        {5000, 0},  {10000, 1},   {15000, 2},   // the three steps
        {0, 0},     {-5000, 0},   {INT_MIN, 0}, // a record that never set it
        {4999, 0},  {7500, 0},    {12000, 1},   // between the steps
        {20000, 2}, {INT_MAX, 2},               // beyond the last
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SlideTimeIndex(c.ms), c.index) << c.ms;
        ipc::SettingsRecord record;
        record.nSlideTime = c.ms;
        KeepPhotoSettingsInRange(record);
        EXPECT_EQ(record.nSlideTime, (c.index + 1) * 5000) << c.ms;
    }
    for (int index : {-1, 0, 1, 2, 3})
        EXPECT_EQ(SlideTimeMs(index), index <= 0 ? 5000 : index >= 2 ? 15000 : 10000) << index;
}

TEST(PhotoOptions, SlideTimeAndRotationStepRound) {
    EXPECT_EQ(StepSlideTime(0, true), 1);
    EXPECT_EQ(StepSlideTime(1, true), 2);
    EXPECT_EQ(StepSlideTime(2, true), 0);
    EXPECT_EQ(SlideTimeMs(StepSlideTime(2, true)), 5000);
    EXPECT_EQ(StepSlideTime(0, false), 2);
    EXPECT_EQ(SlideTimeMs(StepSlideTime(0, false)), 15000);
    EXPECT_EQ(StepSlideTime(2, false), 1);

    const int32_t forward[] = {1, 2, 3, 0};
    const int32_t back[] = {3, 0, 1, 2};
    for (int32_t rotation = 0; rotation < 4; ++rotation) {
        EXPECT_EQ(StepRotation(rotation, true), forward[rotation]);
        EXPECT_EQ(StepRotation(rotation, false), back[rotation]);
    }
    // A rotation the controller does not know is its 0.
    EXPECT_EQ(ValidRotation(4), 0);
    EXPECT_EQ(ValidRotation(-1), 0);
    EXPECT_EQ(StepRotation(9, true), 1);
}

TEST(PhotoOptions, PageCountButtonsAndCounterFor0_8_9And20Pictures) {
    const struct {
        int entries;
        int top;
        int pages;
        bool lastPage; // both page buttons disabled
        const wchar_t* counter;
    } cases[] = {
        {0, 0, 0, true, L"1/1"},   {8, 0, 1, true, L"1/1"},   {9, 0, 2, false, L"1/2"},
        {9, 8, 2, true, L"2/2"},   {20, 0, 3, false, L"1/3"}, {20, 8, 3, false, L"2/3"},
        {20, 16, 3, true, L"3/3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + " pictures, top " + std::to_string(c.top));
        EXPECT_EQ(PageCount(c.entries, 8), c.pages);
        EXPECT_EQ(OnLastPage(c.top, c.entries, 8), c.lastPage);
        EXPECT_EQ(PageCounterText(c.top, c.entries, 8), c.counter);
    }
    // The folder list has five rows a page.
    EXPECT_EQ(PageCount(11, 5), 3);
    EXPECT_FALSE(OnLastPage(5, 11, 5));
}

TEST(PhotoOptions, FmLabelAndShownVolume) {
    EXPECT_EQ(FmLabelText(881), L"88.1 MHz");
    EXPECT_EQ(FmLabelText(1079), L"107.9 MHz");
    ipc::SettingsRecord record;
    record.nSystemVolume = 7;
    EXPECT_EQ(ShownVolume(record), 7);
    record.bMute = 1;
    EXPECT_EQ(ShownVolume(record), 0);
}

CUL2DItemList Entries(const char* kinds) {
    CUL2DItemList list;
    for (const char* kind = kinds; *kind != '\0'; ++kind) {
        CUL2DListItem item;
        item.nItemType = *kind == 'F' ? kListItemFolder : kListItemFile;
        list.AddItem(item);
    }
    return list;
}

TEST(PhotoBrowse, NextAndPreviousOverFoldersAndFiles) {
    const struct {
        const char* name;
        const char* kinds; // F folder, p picture
        int current;
        int next, previous;
    } cases[] = {
        {"no entries", "", 0, -1, -1},
        {"no entries, current out of range", "", 5, -1, -1},
        {"only folders", "FFF", 1, -1, -1},
        {"two folders then pictures, from the first picture", "FFppp", 2, 3, 4},
        {"two folders then pictures, from the last picture", "FFppp", 4, 2, 3},
        {"one picture steps to itself", "Fp", 1, 1, 1},
        {"folders between pictures", "pFFpF", 0, 3, 3},
        {"a current folder entry", "FpFp", 0, 1, 3},
        {"a current index past the end", "ppp", 7, 2, 0},
        {"a negative current index", "ppp", -1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CUL2DItemList list = Entries(c.kinds);
        EXPECT_EQ(NextPictureIndex(list, c.current), c.next);
        EXPECT_EQ(PreviousPictureIndex(list, c.current), c.previous);
    }
}

TEST(PhotoAnswers, TokensComeFromWholeRecordsOnly) {
    ipc::ThumbnailAnswer thumbnail = {};
    thumbnail.surface = 0xCAFE0001;
    EXPECT_EQ(ThumbnailAnswerToken(&thumbnail, sizeof thumbnail), 0xCAFE0001u);
    EXPECT_EQ(ThumbnailAnswerToken(&thumbnail, sizeof thumbnail - 1), 0u);
    EXPECT_EQ(ThumbnailAnswerToken(nullptr, sizeof thumbnail), 0u);
    ipc::PictureAnswer picture = {};
    picture.surface = 0xCAFE0002;
    EXPECT_EQ(PictureAnswerToken(&picture, sizeof picture), 0xCAFE0002u);
    EXPECT_EQ(PictureAnswerToken(&thumbnail, sizeof thumbnail), 0u) << "a thumbnail is too short";

    ipc::SettingsRecord record;
    record.nSlideTime = 0;
    record.nPhotoRotation = 7;
    record.nSystemVolume = 4;
    ipc::SettingsRecord taken;
    taken.nSystemVolume = 9;
    EXPECT_FALSE(ReadPhotoSettings(36, &record, sizeof record - 1, taken));
    EXPECT_EQ(taken.nSystemVolume, 9) << "a short record changes nothing";
    ASSERT_TRUE(ReadPhotoSettings(36, &record, sizeof record, taken));
    EXPECT_EQ(taken.nSlideTime, 5000);
    EXPECT_EQ(taken.nPhotoRotation, 0);
    EXPECT_EQ(taken.nSystemVolume, 4);
}

} // namespace
