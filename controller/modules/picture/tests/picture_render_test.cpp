// The answers' pictures under Wine: JPEG, PNG and BMP files written by
// WIC's encoders are decoded into shared surfaces as thumbnails and full
// pictures; the fitted rectangle is found among the black around it and
// its corners show which way the picture was turned.
#include "picture/image_decoder.h"
#include "picture/picture_render.h"

#include "picture_files.h"
#include "picture_samples.h"
#include "testing/files.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using ce_test::PictureFormat;
using picture::FitRect;
using picture_test::SurfaceShot;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class PictureRenderTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(m_com.Ok()); }

    std::wstring Quadrants(const std::wstring& name, PictureFormat format, int width, int height) {
        const std::wstring path = m_folder.File(name);
        HRESULT hr = S_OK;
        EXPECT_TRUE(ce_test::WriteQuadrants(path, format, width, height, &hr)) << std::hex << hr;
        return path;
    }

    SurfaceShot Render(const std::wstring& path, const picture::PictureRequest& request) {
        ce::SharedSurface surface;
        EXPECT_TRUE(picture::RenderPicture(path, request, surface));
        return picture_test::TakeShot(surface.Token());
    }

    ce_test::ComThread m_com;
    test_support::TempFolder m_folder{L"picture_render"};
};

TEST_F(PictureRenderTest, PicturesAreFittedCentredAndTurned) {
    struct Case {
        const char* what;
        const wchar_t* file;
        PictureFormat format;
        int width, height;
        bool thumbnail;
        int32_t rotation;
        FitRect rect;
        COLORREF topLeft, topRight, bottomLeft;
    };
    const Case cases[] = {
        {"portrait thumbnail, rotation 3, turned a quarter",
         L"portrait.jpg",
         PictureFormat::Jpeg,
         600,
         800,
         true,
         3,
         {0, 6, 129, 96},
         kGreen,
         kWhite,
         kRed},
        {"landscape thumbnail, rotation 3, unturned",
         L"landscape.png",
         PictureFormat::Png,
         800,
         600,
         true,
         3,
         {0, 6, 129, 96},
         kRed,
         kGreen,
         kBlue},
        {"portrait full picture, rotation 3, unturned",
         L"portrait.jpg",
         PictureFormat::Jpeg,
         600,
         800,
         false,
         3,
         {220, 0, 360, 480},
         kRed,
         kGreen,
         kBlue},
        {"small thumbnail at its own size",
         L"small.bmp",
         PictureFormat::Bmp,
         64,
         64,
         true,
         0,
         {32, 22, 64, 64},
         kRed,
         kGreen,
         kBlue},
        {"wide full picture fills the width",
         L"wide.png",
         PictureFormat::Png,
         1600,
         480,
         false,
         0,
         {0, 120, 800, 240},
         kRed,
         kGreen,
         kBlue},
        {"full picture, rotation 1, three quarters",
         L"landscape.bmp",
         PictureFormat::Bmp,
         800,
         600,
         false,
         1,
         {220, 0, 360, 480},
         kBlue,
         kRed,
         kWhite},
        {"thumbnail, rotation 2, a quarter",
         L"landscape.jpg",
         PictureFormat::Jpeg,
         800,
         600,
         true,
         2,
         {24, 0, 81, 109},
         kGreen,
         kWhite,
         kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring path = Quadrants(c.file, c.format, c.width, c.height);
        const picture::PictureRequest request = c.thumbnail
                                                    ? picture::ThumbnailRequest(c.rotation)
                                                    : picture::FullPictureRequest(c.rotation);
        const SurfaceShot shot = Render(path, request);
        ASSERT_TRUE(shot.opened);
        EXPECT_EQ(shot.width, request.width);
        EXPECT_EQ(shot.height, request.height);
        const FitRect found = shot.Bounds(picture_test::IsPicturePixel);
        EXPECT_EQ(found, c.rect);
        EXPECT_EQ(shot.At(0, 0), kBlack) << "the surface's corner shows the background";

        const int tolerance = c.format == PictureFormat::Jpeg ? 48 : 0;
        const int right = c.rect.left + c.rect.width - 4;
        const int bottom = c.rect.top + c.rect.height - 4;
        EXPECT_TRUE(ce_test::Near(shot.At(c.rect.left + 3, c.rect.top + 3), c.topLeft, tolerance))
            << std::hex << shot.At(c.rect.left + 3, c.rect.top + 3);
        EXPECT_TRUE(ce_test::Near(shot.At(right, c.rect.top + 3), c.topRight, tolerance))
            << std::hex << shot.At(right, c.rect.top + 3);
        EXPECT_TRUE(ce_test::Near(shot.At(c.rect.left + 3, bottom), c.bottomLeft, tolerance))
            << std::hex << shot.At(c.rect.left + 3, bottom);
    }
}

TEST_F(PictureRenderTest, FilesThatDoNotDecodeKeepTheRequestsFill) {
    const std::wstring text = m_folder.File(L"notes.jpg");
    ASSERT_TRUE(test_support::WriteFileBytes(text, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}));
    const std::wstring paths[] = {m_folder.File(L"missing.png"), text, L""};
    for (const std::wstring& path : paths) {
        SCOPED_TRACE(std::string(path.begin(), path.end()));
        EXPECT_TRUE(Render(path, picture::ThumbnailRequest(0)).AllAre(kMagenta));
        EXPECT_TRUE(Render(path, picture::FullPictureRequest(0)).AllAre(kBlack));
    }
}

TEST_F(PictureRenderTest, TransparentPixelsShowTheBlackBackground) {
    const std::wstring path = m_folder.File(L"alpha.png");
    ASSERT_TRUE(ce_test::WritePicture(path, PictureFormat::Png, 64, 64, [](int x, int) {
        return x < 32 ? 0x00FFFFFFu : 0xFFFFFFFFu;
    }));
    const SurfaceShot shot = Render(path, picture::ThumbnailRequest(0));
    ASSERT_TRUE(shot.opened);
    EXPECT_EQ(shot.At(40, 50), kBlack) << "transparent half over black, not the magenta";
    EXPECT_EQ(shot.At(80, 50), kWhite);
}

TEST_F(PictureRenderTest, DecodeWithoutPictureLeavesTheSurfaceUntouched) {
    ce::SharedSurface surface;
    ASSERT_TRUE(surface.Create(20, 10));
    picture::ImageDecoder decoder;
    ASSERT_TRUE(decoder.HasFactory());
    SetPixel(surface.GetDC(), 5, 5, kBlue);
    EXPECT_FALSE(decoder.Decode(m_folder.File(L"none.jpg"), 20, 10, 0, surface.GetDC(), 0, false));
    EXPECT_EQ(GetPixel(surface.GetDC(), 5, 5), kBlue);
}

} // namespace
