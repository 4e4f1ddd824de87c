#include "picture/picture_fit.h"

#include <algorithm>

namespace picture {

namespace {

bool TurnsSideways(int angle) {
    return ((angle % 180) + 180) % 180 == 90;
}

// A shrunk side: truncated as the arithmetic gives it, but never gone.
int ShrunkSide(float side) {
    return std::max(1, static_cast<int>(side));
}

} // namespace

FitRect FitPicture(int pictureWidth, int pictureHeight, int targetWidth, int targetHeight,
                   int angle) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || targetWidth <= 0 || targetHeight <= 0)
        return FitRect{};
    if (TurnsSideways(angle))
        std::swap(pictureWidth, pictureHeight);

    int width = pictureWidth;
    int height = pictureHeight;
    if (pictureWidth > targetWidth || pictureHeight > targetHeight) {
        const float target = static_cast<float>(targetHeight) / static_cast<float>(targetWidth);
        const float picture = static_cast<float>(pictureHeight) / static_cast<float>(pictureWidth);
        if (target < picture) {
            height = targetHeight;
            width = ShrunkSide(static_cast<float>(targetHeight) / picture);
        } else if (target > picture) {
            width = targetWidth;
            height = ShrunkSide(static_cast<float>(targetWidth) * picture);
        } else {
            // The target's own proportions fill it exactly.
            width = targetWidth;
            height = targetHeight;
        }
    }
    return FitRect{(targetWidth - width) / 2, (targetHeight - height) / 2, width, height};
}

int AutoOrientationAngle(int pictureWidth, int pictureHeight, int targetWidth, int targetHeight) {
    const FitRect unturned = FitPicture(pictureWidth, pictureHeight, targetWidth, targetHeight, 0);
    const FitRect turned = FitPicture(pictureWidth, pictureHeight, targetWidth, targetHeight, 90);
    const long long unturnedArea = static_cast<long long>(unturned.width) * unturned.height;
    const long long turnedArea = static_cast<long long>(turned.width) * turned.height;
    return turnedArea > unturnedArea ? 90 : 0;
}

PictureRequest ThumbnailRequest(int32_t rotation) {
    PictureRequest request{kThumbnailWidth, kThumbnailHeight, kThumbnailFailFill, 0, false};
    switch (rotation) {
    case 1:
        request.angle = 270;
        break;
    case 2:
        request.angle = 90;
        break;
    case 3:
        request.autoOrientation = true;
        break;
    default:
        break;
    }
    return request;
}

PictureRequest FullPictureRequest(int32_t rotation) {
    PictureRequest request{kPictureWidth, kPictureHeight, kPictureFailFill, 0, false};
    if (rotation == 1)
        request.angle = 270;
    else if (rotation == 2)
        request.angle = 90;
    return request;
}

} // namespace picture
