// The part of the Windows CE imaging API the programs use, built over WIC:
// a factory that opens picture files (JPEG, PNG, GIF, BMP) as images,
// makes scaled bitmaps of them and turns those, and images that draw
// themselves into a device context.
//
// As on CE, the factory is a COM object of an in-process server: a thread
// calls CoInitializeEx, then ce::CoCreateInstance with
// CLSID_ImagingFactory and IID_IImagingFactory; without COM on the thread
// the creation fails. Objects are reference-counted COM objects and reach
// one another through QueryInterface (a bitmap is also an IImage and an
// IBasicBitmapOps).
#pragma once

#include <windows.h>

#include <objbase.h>

extern "C" {
extern const CLSID CLSID_ImagingFactory;
extern const IID IID_IImagingFactory;
extern const IID IID_IImage;
extern const IID IID_IBitmapImage;
extern const IID IID_IBasicBitmapOps;
}

// Pixel formats of the images. A bitmap the factory makes holds 32-bit
// premultiplied BGRA.
typedef INT PixelFormat;
constexpr PixelFormat PixelFormatDontCare = 0;
constexpr PixelFormat PixelFormat32bppPARGB = 0x000E200B;

enum InterpolationHint {
    InterpolationHintDefault,
    InterpolationHintNearestNeighbor,
    InterpolationHintBilinear,
    InterpolationHintAveraging,
    InterpolationHintBicubic,
};

// What an image tells about itself. Fields this layer cannot know stay 0.
struct ImageInfo {
    GUID RawDataFormat;
    ::PixelFormat PixelFormat;
    UINT Width;
    UINT Height;
    UINT TileWidth;
    UINT TileHeight;
    double Xdpi;
    double Ydpi;
    UINT Flags;
};

struct IImage : public IUnknown {
    STDMETHOD(GetImageInfo)(ImageInfo* info) = 0;
    // Draws the whole image scaled into dstRect; an image with transparent
    // pixels is composited over what the device context holds. Only a null
    // srcRect is supported.
    STDMETHOD(Draw)(HDC hdc, const RECT* dstRect, const RECT* srcRect) = 0;
};

struct IBitmapImage : public IUnknown {
    STDMETHOD(GetSize)(SIZE* size) = 0;
};

struct IBasicBitmapOps : public IUnknown {
    // A new bitmap turned counterclockwise by angle degrees; only multiples
    // of 90 are supported, and every hint gives the exact turned pixels.
    STDMETHOD(Rotate)(FLOAT angle, InterpolationHint hints, IBitmapImage** outBitmap) = 0;
};

struct IImagingFactory : public IUnknown {
    // Opens a picture file; the pixels are decoded when they are drawn or
    // made into a bitmap.
    STDMETHOD(CreateImageFromFile)(const WCHAR* filename, IImage** image) = 0;
    // A bitmap of the image scaled to width x height (0 x 0: its own
    // size). pixelFormat PixelFormatDontCare or PixelFormat32bppPARGB.
    STDMETHOD(CreateBitmapFromImage)
    (IImage* image, UINT width, UINT height, PixelFormat pixelFormat, InterpolationHint hints,
     IBitmapImage** bitmap) = 0;
};

namespace ce {

// CoCreateInstance as CE has it: CLSID_ImagingFactory is served by this
// layer, every other class by the system.
HRESULT CoCreateInstance(REFCLSID clsid, LPUNKNOWN outer, DWORD context, REFIID iid,
                         LPVOID* object);

} // namespace ce
