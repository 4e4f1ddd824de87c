// The imaging layer under Wine: pictures written by WIC's encoders are
// opened, measured, drawn, made into bitmaps and turned, decoded from a
// stream into a new bitmap, and the pixels that matter are probed.
#include <ce/imaging.h>
#include <ce/shared_surface.h>

#include "imaging_pixels.h"
#include "picture_files.h"
#include "testing/files.h"

#include <gtest/gtest.h>

#include <wincodec.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

using ce_test::ComThread;
using ce_test::Near;
using ce_test::PictureFormat;

template <typename T> struct Released {
    T* p = nullptr;
    ~Released() {
        if (p != nullptr)
            p->Release();
    }
    T** operator&() { return &p; }
    T* operator->() const { return p; }
};

void Fill(HDC dc, int width, int height, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    const RECT all = {0, 0, width, height};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
}

class ImagingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_com.Ok());
        const HRESULT hr =
            ce::CoCreateInstance(CLSID_ImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IImagingFactory, reinterpret_cast<void**>(&m_factory));
        ASSERT_EQ(hr, S_OK);
    }

    std::wstring Write(const wchar_t* name, PictureFormat format, int width, int height,
                       const ce_test::PixelColour& colour) {
        const std::wstring path = m_folder.File(name);
        HRESULT hr = S_OK;
        EXPECT_TRUE(ce_test::WritePicture(path, format, width, height, colour, &hr))
            << std::hex << hr;
        return path;
    }

    std::wstring WriteQuadrants(const wchar_t* name, PictureFormat format, int width, int height) {
        const std::wstring path = m_folder.File(name);
        HRESULT hr = S_OK;
        EXPECT_TRUE(ce_test::WriteQuadrants(path, format, width, height, &hr)) << std::hex << hr;
        return path;
    }

    ComThread m_com;
    test_support::TempFolder m_folder{L"imaging"};
    Released<IImagingFactory> m_factory;
};

TEST_F(ImagingTest, OpensMeasuresAndDrawsEachFormat) {
    struct Case {
        const wchar_t* name;
        PictureFormat format;
        int tolerance;
    };
    const Case cases[] = {
        {L"quadrants.jpg", PictureFormat::Jpeg, 48},
        {L"quadrants.png", PictureFormat::Png, 0},
        {L"quadrants.bmp", PictureFormat::Bmp, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.name).c_str());
        const std::wstring path = WriteQuadrants(c.name, c.format, 64, 48);
        Released<IImage> image;
        ASSERT_EQ(m_factory->CreateImageFromFile(path.c_str(), &image), S_OK);
        ImageInfo info;
        ASSERT_EQ(image->GetImageInfo(&info), S_OK);
        EXPECT_EQ(info.Width, 64u);
        EXPECT_EQ(info.Height, 48u);

        // Drawn at its own size, then halved into a rectangle at (10, 5):
        // around it the surface keeps its fill.
        ce::SharedSurface surface;
        ASSERT_TRUE(surface.Create(64, 48));
        HDC dc = surface.GetDC();
        const RECT whole = {0, 0, 64, 48};
        ASSERT_EQ(image->Draw(dc, &whole, nullptr), S_OK);
        EXPECT_TRUE(Near(GetPixel(dc, 16, 12), RGB(255, 0, 0), c.tolerance));
        EXPECT_TRUE(Near(GetPixel(dc, 48, 12), RGB(0, 255, 0), c.tolerance));
        EXPECT_TRUE(Near(GetPixel(dc, 16, 36), RGB(0, 0, 255), c.tolerance));
        EXPECT_TRUE(Near(GetPixel(dc, 48, 36), RGB(255, 255, 255), c.tolerance));

        Fill(dc, 64, 48, RGB(255, 0, 255));
        const RECT half = {10, 5, 42, 29};
        ASSERT_EQ(image->Draw(dc, &half, nullptr), S_OK);
        EXPECT_TRUE(Near(GetPixel(dc, 18, 11), RGB(255, 0, 0), c.tolerance));
        EXPECT_TRUE(Near(GetPixel(dc, 34, 23), RGB(255, 255, 255), c.tolerance));
        EXPECT_EQ(GetPixel(dc, 9, 16), RGB(255, 0, 255));
        EXPECT_EQ(GetPixel(dc, 42, 16), RGB(255, 0, 255));
        EXPECT_EQ(GetPixel(dc, 26, 4), RGB(255, 0, 255));
        EXPECT_EQ(GetPixel(dc, 26, 29), RGB(255, 0, 255));
    }
}

TEST_F(ImagingTest, BitmapsAreScaledAndTurnedCounterclockwise) {
    const std::wstring path = WriteQuadrants(L"turn.png", PictureFormat::Png, 64, 48);
    Released<IImage> image;
    ASSERT_EQ(m_factory->CreateImageFromFile(path.c_str(), &image), S_OK);
    Released<IBitmapImage> bitmap;
    ASSERT_EQ(m_factory->CreateBitmapFromImage(image.p, 32, 24, PixelFormatDontCare,
                                               InterpolationHintDefault, &bitmap),
              S_OK);
    SIZE size = {};
    ASSERT_EQ(bitmap->GetSize(&size), S_OK);
    EXPECT_EQ(size.cx, 32);
    EXPECT_EQ(size.cy, 24);
    Released<IBasicBitmapOps> ops;
    ASSERT_EQ(bitmap->QueryInterface(IID_IBasicBitmapOps, reinterpret_cast<void**>(&ops)), S_OK);

    struct Case {
        float angle;
        LONG width, height;
        COLORREF topLeft, topRight, bottomLeft;
    };
    const COLORREF red = RGB(255, 0, 0), green = RGB(0, 255, 0), blue = RGB(0, 0, 255),
                   white = RGB(255, 255, 255);
    const Case cases[] = {
        {0, 32, 24, red, green, blue},     {90, 24, 32, green, white, red},
        {180, 32, 24, white, blue, green}, {270, 24, 32, blue, red, white},
        {-90, 24, 32, blue, red, white},   {450, 24, 32, green, white, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle);
        Released<IBitmapImage> turned;
        ASSERT_EQ(ops->Rotate(c.angle, InterpolationHintNearestNeighbor, &turned), S_OK);
        ASSERT_EQ(turned->GetSize(&size), S_OK);
        EXPECT_EQ(size.cx, c.width);
        EXPECT_EQ(size.cy, c.height);
        Released<IImage> drawn;
        ASSERT_EQ(turned->QueryInterface(IID_IImage, reinterpret_cast<void**>(&drawn)), S_OK);
        ImageInfo info;
        ASSERT_EQ(drawn->GetImageInfo(&info), S_OK);
        EXPECT_EQ(info.Width, static_cast<UINT>(c.width));

        ce::SharedSurface surface;
        ASSERT_TRUE(surface.Create(c.width, c.height));
        const RECT whole = {0, 0, c.width, c.height};
        ASSERT_EQ(drawn->Draw(surface.GetDC(), &whole, nullptr), S_OK);
        EXPECT_EQ(GetPixel(surface.GetDC(), 2, 2), c.topLeft);
        EXPECT_EQ(GetPixel(surface.GetDC(), c.width - 3, 2), c.topRight);
        EXPECT_EQ(GetPixel(surface.GetDC(), 2, c.height - 3), c.bottomLeft);
    }
    Released<IBitmapImage> refused;
    EXPECT_EQ(ops->Rotate(45, InterpolationHintDefault, &refused), E_NOTIMPL);
    EXPECT_EQ(refused.p, nullptr);
}

TEST_F(ImagingTest, TransparentPixelsLeaveWhatTheSurfaceHeld) {
    // Left half transparent, right half opaque red, a half-transparent
    // white stripe across the bottom rows.
    const std::wstring path = Write(L"alpha.png", PictureFormat::Png, 40, 20, [](int x, int y) {
        if (y >= 16)
            return 0x80FFFFFFu;
        return x < 20 ? 0x00000000u : 0xFFFF0000u;
    });
    Released<IImage> image;
    ASSERT_EQ(m_factory->CreateImageFromFile(path.c_str(), &image), S_OK);
    ce::SharedSurface surface;
    ASSERT_TRUE(surface.Create(40, 20));
    Fill(surface.GetDC(), 40, 20, RGB(0, 0, 255));
    const RECT whole = {0, 0, 40, 20};
    ASSERT_EQ(image->Draw(surface.GetDC(), &whole, nullptr), S_OK);
    EXPECT_EQ(GetPixel(surface.GetDC(), 5, 5), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(surface.GetDC(), 30, 5), RGB(255, 0, 0));
    EXPECT_TRUE(Near(GetPixel(surface.GetDC(), 5, 18), RGB(128, 128, 255), 3));
}

TEST_F(ImagingTest, FilesThatAreNoPictureAreRefused) {
    const std::wstring text = m_folder.File(L"notes.jpg");
    ASSERT_TRUE(
        test_support::WriteFileBytes(text, {'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}));
    const std::wstring empty = m_folder.File(L"empty.png");
    ASSERT_TRUE(test_support::WriteFileBytes(empty, {}));
    const std::wstring cases[] = {m_folder.File(L"missing.jpg"), text, empty, L""};
    for (const std::wstring& path : cases) {
        SCOPED_TRACE(testing::Message() << "'" << std::string(path.begin(), path.end()) << "'");
        Released<IImage> image;
        EXPECT_TRUE(FAILED(m_factory->CreateImageFromFile(path.c_str(), &image)));
        EXPECT_EQ(image.p, nullptr);
    }
    Released<IImage> none;
    EXPECT_EQ(m_factory->CreateImageFromFile(nullptr, &none), E_INVALIDARG);
}

TEST_F(ImagingTest, DrawRefusesEmptyRectanglesAndSourceRectangles) {
    const std::wstring path = WriteQuadrants(L"small.bmp", PictureFormat::Bmp, 8, 8);
    Released<IImage> image;
    ASSERT_EQ(m_factory->CreateImageFromFile(path.c_str(), &image), S_OK);
    ce::SharedSurface surface;
    ASSERT_TRUE(surface.Create(8, 8));
    const RECT empty = {4, 4, 4, 8};
    const RECT whole = {0, 0, 8, 8};
    EXPECT_EQ(image->Draw(surface.GetDC(), &empty, nullptr), E_INVALIDARG);
    EXPECT_EQ(image->Draw(surface.GetDC(), nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(image->Draw(surface.GetDC(), &whole, &whole), E_NOTIMPL);
}

// A stream over a copy of the file's bytes, as a program makes one on a
// memory block it read the file into; null when it cannot be made.
IStream* StreamOnFile(const std::wstring& path) {
    const std::vector<uint8_t> bytes = test_support::ReadFileBytes(path);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (block == nullptr)
        return nullptr;
    if (void* at = GlobalLock(block)) {
        std::memcpy(at, bytes.data(), bytes.size());
        GlobalUnlock(block);
    }
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(block, TRUE, &stream))) {
        GlobalFree(block);
        return nullptr;
    }
    return stream;
}

// Decodes the stream's picture into a new bitmap of the size and format
// its decoder tells; the status of the decode.
HRESULT DecodeIntoNewBitmap(IImagingFactory* factory, IImageDecoder* decoder, UINT width,
                            UINT height, IImage** picture) {
    ImageInfo info;
    HRESULT hr = decoder->GetImageInfo(&info);
    if (FAILED(hr))
        return hr;
    Released<IBitmapImage> bitmap;
    hr = factory->CreateNewBitmap(width ? width : info.Width, height ? height : info.Height,
                                  info.PixelFormat, &bitmap);
    Released<IImageSink> sink;
    if (SUCCEEDED(hr))
        hr = bitmap->QueryInterface(IID_IImageSink, reinterpret_cast<void**>(&sink));
    if (SUCCEEDED(hr))
        hr = bitmap->QueryInterface(IID_IImage, reinterpret_cast<void**>(picture));
    if (SUCCEEDED(hr))
        hr = decoder->BeginDecode(sink.p, nullptr);
    if (FAILED(hr))
        return hr;
    while ((hr = decoder->Decode()) == E_PENDING)
        Sleep(0);
    return decoder->EndDecode(hr);
}

TEST_F(ImagingTest, DecodersOfStreamsFillNewBitmaps) {
    struct Case {
        const wchar_t* name;
        PictureFormat format;
        PixelFormat told;
        int tolerance;
    };
    const Case cases[] = {
        {L"stream.jpg", PictureFormat::Jpeg, PixelFormat24bppRGB, 48},
        {L"stream.png", PictureFormat::Png, PixelFormat32bppARGB, 0},
        {L"stream.bmp", PictureFormat::Bmp, PixelFormat24bppRGB, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.name).c_str());
        Released<IStream> stream;
        stream.p = StreamOnFile(WriteQuadrants(c.name, c.format, 64, 48));
        ASSERT_NE(stream.p, nullptr);
        Released<IImageDecoder> decoder;
        ASSERT_EQ(m_factory->CreateImageDecoder(stream.p, DecoderInitFlagBuiltIn1st, &decoder),
                  S_OK);
        UINT frames = 0;
        ASSERT_EQ(decoder->GetFrameCount(&FrameDimensionPage, &frames), S_OK);
        EXPECT_EQ(frames, 1u);
        EXPECT_EQ(decoder->SelectActiveFrame(&FrameDimensionPage, 0), S_OK);
        EXPECT_EQ(decoder->SelectActiveFrame(&FrameDimensionPage, 1), E_INVALIDARG);
        ImageInfo info;
        ASSERT_EQ(decoder->GetImageInfo(&info), S_OK);
        EXPECT_EQ(info.Width, 64u);
        EXPECT_EQ(info.Height, 48u);
        EXPECT_EQ(info.PixelFormat, c.told);

        Released<IImage> picture;
        ASSERT_EQ(DecodeIntoNewBitmap(m_factory.p, decoder.p, 0, 0, &picture), S_OK);
        ASSERT_EQ(picture->GetImageInfo(&info), S_OK);
        EXPECT_EQ(info.Width, 64u);
        EXPECT_EQ(info.PixelFormat, PixelFormat32bppPARGB);
        // The decoded bitmap draws itself scaled, as the album art does.
        ce::SharedSurface surface;
        ASSERT_TRUE(surface.Create(32, 24));
        const RECT half = {0, 0, 32, 24};
        ASSERT_EQ(picture->Draw(surface.GetDC(), &half, nullptr), S_OK);
        EXPECT_TRUE(Near(GetPixel(surface.GetDC(), 8, 6), RGB(255, 0, 0), c.tolerance));
        EXPECT_TRUE(Near(GetPixel(surface.GetDC(), 24, 6), RGB(0, 255, 0), c.tolerance));
        EXPECT_TRUE(Near(GetPixel(surface.GetDC(), 8, 18), RGB(0, 0, 255), c.tolerance));
        EXPECT_TRUE(Near(GetPixel(surface.GetDC(), 24, 18), RGB(255, 255, 255), c.tolerance));
    }
}

TEST_F(ImagingTest, DecodersRefuseWhatIsNoPictureAndSinksOfAnotherSize) {
    const std::wstring text = m_folder.File(L"notes.jpg");
    ASSERT_TRUE(
        test_support::WriteFileBytes(text, {'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}));
    Released<IStream> notAPicture;
    notAPicture.p = StreamOnFile(text);
    ASSERT_NE(notAPicture.p, nullptr);
    Released<IImageDecoder> none;
    EXPECT_TRUE(FAILED(m_factory->CreateImageDecoder(notAPicture.p, DecoderInitFlagNone, &none)));
    EXPECT_EQ(none.p, nullptr);
    EXPECT_EQ(m_factory->CreateImageDecoder(nullptr, DecoderInitFlagNone, &none), E_INVALIDARG);

    Released<IBitmapImage> refused;
    EXPECT_EQ(m_factory->CreateNewBitmap(0, 10, PixelFormat24bppRGB, &refused), E_INVALIDARG);
    EXPECT_EQ(m_factory->CreateNewBitmap(10, 10, PixelFormatDontCare, &refused), E_NOTIMPL);
    EXPECT_EQ(refused.p, nullptr);

    // A bitmap of another size than the picture's takes nothing; the
    // decoder can be used again with the right one.
    Released<IStream> stream;
    stream.p = StreamOnFile(WriteQuadrants(L"sized.png", PictureFormat::Png, 16, 8));
    Released<IImageDecoder> decoder;
    ASSERT_EQ(m_factory->CreateImageDecoder(stream.p, DecoderInitFlagNone, &decoder), S_OK);
    Released<IImage> wrong;
    EXPECT_EQ(DecodeIntoNewBitmap(m_factory.p, decoder.p, 8, 8, &wrong), E_INVALIDARG);
    Released<IImage> right;
    EXPECT_EQ(DecodeIntoNewBitmap(m_factory.p, decoder.p, 0, 0, &right), S_OK);
    // Decoding without a sink, or ending a decode that was never begun.
    EXPECT_EQ(decoder->Decode(), E_UNEXPECTED);
    EXPECT_EQ(decoder->EndDecode(S_OK), E_UNEXPECTED);
    EXPECT_EQ(decoder->TerminateDecoder(), S_OK);
    ImageInfo info;
    EXPECT_EQ(decoder->GetImageInfo(&info), E_UNEXPECTED);
}

TEST_F(ImagingTest, OnlyTheImagingFactoryIsServedByTheLayer) {
    Released<IUnknown> unknown;
    EXPECT_EQ(ce::CoCreateInstance(CLSID_ImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IImage,
                                   reinterpret_cast<void**>(&unknown)),
              E_NOINTERFACE);
    EXPECT_EQ(ce::CoCreateInstance(CLSID_ImagingFactory, nullptr, CLSCTX_LOCAL_SERVER,
                                   IID_IImagingFactory, reinterpret_cast<void**>(&unknown)),
              REGDB_E_CLASSNOTREG);
    // Any other class goes to the system.
    EXPECT_EQ(ce::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IUnknown, reinterpret_cast<void**>(&unknown)),
              S_OK);
}

TEST(ImagingPixels, QuarterTurnsOfAngles) {
    struct Case {
        float angle;
        bool whole;
        int turns;
    };
    const Case cases[] = {{0, true, 0},   {90, true, 1},     {180, true, 2},  {270, true, 3},
                          {360, true, 0}, {-90, true, 3},    {-270, true, 1}, {810, true, 1},
                          {45, false, 0}, {90.5f, false, 0}, {NAN, false, 0}, {INFINITY, false, 0}};
    for (const Case& c : cases) {
        int turns = -1;
        EXPECT_EQ(ce::imaging::QuarterTurns(c.angle, &turns), c.whole) << c.angle;
        if (c.whole) {
            EXPECT_EQ(turns, c.turns) << c.angle;
        }
    }
}

TEST(ImagingPixels, TurningMovesEveryPixel) {
    // 3 x 2:  1 2 3
    //         4 5 6
    const ce::imaging::PixelBuffer source{3, 2, {1, 2, 3, 4, 5, 6}};
    struct Case {
        int turns;
        uint32_t width, height;
        std::vector<uint32_t> pixels;
    };
    const Case cases[] = {
        {0, 3, 2, {1, 2, 3, 4, 5, 6}},
        {1, 2, 3, {3, 6, 2, 5, 1, 4}},
        {2, 3, 2, {6, 5, 4, 3, 2, 1}},
        {3, 2, 3, {4, 1, 5, 2, 6, 3}},
    };
    for (const Case& c : cases) {
        const ce::imaging::PixelBuffer turned = ce::imaging::TurnCounterclockwise(source, c.turns);
        EXPECT_EQ(turned.width, c.width) << c.turns;
        EXPECT_EQ(turned.height, c.height) << c.turns;
        EXPECT_EQ(turned.pixels, c.pixels) << c.turns;
    }
}

} // namespace
