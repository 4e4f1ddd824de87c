// The fitting, centring and turning choices of the picture answers.
#include "picture/picture_fit.h"

#include "picture_samples.h"

#include <gtest/gtest.h>

namespace picture {

namespace {

TEST(PictureFit, FitsCentresAndNeverEnlarges) {
    struct Case {
        const char* what;
        int pictureWidth, pictureHeight, targetWidth, targetHeight, angle;
        FitRect expected;
    };
    const Case cases[] = {
        {"small thumbnail keeps its size", 64, 64, 129, 109, 0, {32, 22, 64, 64}},
        {"exact thumbnail size", 129, 109, 129, 109, 0, {0, 0, 129, 109}},
        {"wide picture fills the width", 1600, 480, 800, 480, 0, {0, 120, 800, 240}},
        {"portrait unturned", 600, 800, 129, 109, 0, {24, 0, 81, 109}},
        {"portrait turned a quarter", 600, 800, 129, 109, 90, {0, 6, 129, 96}},
        {"landscape thumbnail", 800, 600, 129, 109, 0, {0, 6, 129, 96}},
        {"landscape turned three quarters", 800, 600, 129, 109, 270, {24, 0, 81, 109}},
        {"half turn keeps the sides", 800, 600, 129, 109, 180, {0, 6, 129, 96}},
        {"portrait on the full screen", 600, 800, 800, 480, 0, {220, 0, 360, 480}},
        {"landscape turned on the full screen", 800, 600, 800, 480, 270, {220, 0, 360, 480}},
        {"only too wide", 1000, 100, 800, 480, 0, {0, 200, 800, 80}},
        {"only too tall", 100, 1000, 800, 480, 0, {376, 0, 48, 480}},
        {"the target's proportions fill it", 1600, 960, 800, 480, 0, {0, 0, 800, 480}},
        {"thumbnail proportions fill it", 258, 218, 129, 109, 0, {0, 0, 129, 109}},
        {"small picture turned keeps its turned size", 40, 20, 129, 109, 90, {54, 34, 20, 40}},
        {"a line keeps one pixel of height", 100000, 1, 129, 109, 0, {0, 54, 129, 1}},
        {"a column keeps one pixel of width", 1, 100000, 800, 480, 0, {399, 0, 1, 480}},
        {"a picture without pixels", 0, 480, 800, 480, 0, {0, 0, 0, 0}},
        {"negative sides", -5, 10, 800, 480, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            FitPicture(c.pictureWidth, c.pictureHeight, c.targetWidth, c.targetHeight, c.angle),
            c.expected)
            << c.what;
}

TEST(PictureFit, AutoOrientationTurnsOnlyForAStrictlyLargerPicture) {
    struct Case {
        const char* what;
        int pictureWidth, pictureHeight;
        int expected;
    };
    const Case cases[] = {
        // 129x96 turned against 81x109 unturned.
        {"portrait photo", 600, 800, 90},
        {"landscape photo", 800, 600, 0},
        {"square picture: equal areas stay unturned", 500, 500, 0},
        {"small picture: both fits are its own size", 64, 32, 0},
        {"tall strip", 50, 1000, 90},
        {"no pixels", 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutoOrientationAngle(c.pictureWidth, c.pictureHeight, 129, 109), c.expected)
            << c.what;
}

TEST(PictureFit, RotationSettingGivesEachAnswerItsTurn) {
    struct Case {
        int32_t rotation;
        int thumbnailAngle;
        bool thumbnailAuto;
        int pictureAngle;
    };
    const Case cases[] = {
        {0, 0, false, 0}, {1, 270, false, 270}, {2, 90, false, 90},
        {3, 0, true, 0},  {4, 0, false, 0},     {-1, 0, false, 0},
    };
    for (const Case& c : cases) {
        const PictureRequest thumbnail = ThumbnailRequest(c.rotation);
        EXPECT_EQ(thumbnail.angle, c.thumbnailAngle) << "rotation " << c.rotation;
        EXPECT_EQ(thumbnail.autoOrientation, c.thumbnailAuto) << "rotation " << c.rotation;
        EXPECT_EQ(thumbnail.width, 129);
        EXPECT_EQ(thumbnail.height, 109);
        EXPECT_EQ(thumbnail.initialFill, 0xFF00FFu);

        const PictureRequest full = FullPictureRequest(c.rotation);
        EXPECT_EQ(full.angle, c.pictureAngle) << "rotation " << c.rotation;
        EXPECT_FALSE(full.autoOrientation) << "rotation " << c.rotation;
        EXPECT_EQ(full.width, 800);
        EXPECT_EQ(full.height, 480);
        EXPECT_EQ(full.initialFill, 0u);
    }
}

} // namespace
} // namespace picture
