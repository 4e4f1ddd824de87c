// Where a decoded picture goes on its surface, and which turn it gets:
// plain arithmetic, tested with a table.
//
// A picture larger than the target is shrunk to fit with its proportions
// kept; a picture that fits keeps its size (pictures are never enlarged).
// The fitted rectangle is centred on the target.
#pragma once

#include <cstdint>

namespace picture {

struct FitRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const FitRect& other) const {
        return left == other.left && top == other.top && width == other.width &&
               height == other.height;
    }
};

// The rectangle of a pictureWidth x pictureHeight picture turned by
// `angle` degrees (a multiple of 90) in a targetWidth x targetHeight
// surface. A shrunk side is at least 1 pixel; a picture without pixels
// gets an empty rectangle.
FitRect FitPicture(int pictureWidth, int pictureHeight, int targetWidth, int targetHeight,
                   int angle);

// Auto-orientation: 90 when the picture turned by 90 degrees fits with a
// strictly larger area than unturned, else 0.
int AutoOrientationAngle(int pictureWidth, int pictureHeight, int targetWidth, int targetHeight);

// How one kind of answer is decoded.
struct PictureRequest {
    int width;
    int height;
    uint32_t initialFill;  // COLORREF the surface holds when the file cannot be drawn
    int angle;             // degrees
    bool autoOrientation;  // the angle is chosen per picture (AutoOrientationAngle)
};

constexpr int kThumbnailWidth = 129;
constexpr int kThumbnailHeight = 109;
constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 480;
constexpr uint32_t kThumbnailFailFill = 0xFF00FF; // magenta
constexpr uint32_t kPictureFailFill = 0x000000;
// Around a fitted picture, both kinds show black.
constexpr uint32_t kBackgroundFill = 0x000000;

// The rotation setting (`nPhotoRotation`) for a thumbnail: 0 -> 0,
// 1 -> 270, 2 -> 90, 3 -> auto-orientation, anything else 0.
PictureRequest ThumbnailRequest(int32_t rotation);
// For a full picture: 1 -> 270, 2 -> 90, anything else (3 too) 0.
PictureRequest FullPictureRequest(int32_t rotation);

} // namespace picture
