// The part of the Windows CE imaging API the programs use, built over WIC:
// a factory that opens picture files (JPEG, PNG, GIF, BMP) as images,
// makes scaled bitmaps of them and turns those, and images that draw
// themselves into a device context; and the decoder side: an image
// decoder over a stream that pushes the pixels of its active frame into
// an image sink, such as a new bitmap of the factory.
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
extern const IID IID_IImageDecoder;
extern const IID IID_IImageSink;
// The frame dimension of a decoder's pages (the one every format has).
extern const GUID FrameDimensionPage;
}

// Pixel formats of the images. A bitmap the factory makes holds 32-bit
// premultiplied BGRA whatever format it was made for; a decoder tells the
// format of its picture (24bppRGB for one without transparency).
typedef INT PixelFormat;
constexpr PixelFormat PixelFormatDontCare = 0;
constexpr PixelFormat PixelFormat24bppRGB = 0x00021808;
constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;
constexpr PixelFormat PixelFormat32bppPARGB = 0x000E200B;

// How the factory's decoder is chosen; the layer has one decoder per
// format, so every flag gives the same one.
enum DecoderInitFlag {
    DecoderInitFlagNone = 0,
    DecoderInitFlagNoBlock = 1,
    DecoderInitFlagBuiltIn1st = 2,
};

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

// Pixels lent by a sink to a decoder: Width x Height pixels of
// PixelFormat, row i at (BYTE*)Scan0 + i * Stride.
struct BitmapData {
    UINT Width;
    UINT Height;
    LONG Stride;
    ::PixelFormat PixelFormat;
    void* Scan0;
    UINT_PTR Reserved;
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

// Where a decoder puts the pixels. BeginSink gets the picture's
// information and may change its PixelFormat to the one it takes; the
// decoder then fills the sink's buffers (GetPixelDataBuffer, written, then
// ReleasePixelDataBuffer) or pushes its own (PushPixelData), and ends with
// EndSink and the decode's status. A bitmap of the factory is a sink.
struct IImageSink : public IUnknown {
    STDMETHOD(BeginSink)(ImageInfo* imageInfo, RECT* subarea) = 0;
    STDMETHOD(EndSink)(HRESULT statusCode) = 0;
    STDMETHOD(GetPixelDataBuffer)
    (const RECT* rect, PixelFormat pixelFormat, BOOL lastPass, BitmapData* bitmapData) = 0;
    STDMETHOD(ReleasePixelDataBuffer)(const BitmapData* bitmapData) = 0;
    STDMETHOD(PushPixelData)(const RECT* rect, BitmapData* bitmapData, BOOL lastPass) = 0;
};

// A picture's decoder over a stream, as the factory makes it (already
// initialised). BeginDecode names the sink, Decode is called while it
// answers E_PENDING (this layer's streams are in memory, so it never
// does), EndDecode ends the decode with its last status.
struct IImageDecoder : public IUnknown {
    STDMETHOD(InitDecoder)(IStream* stream, DecoderInitFlag flags) = 0;
    STDMETHOD(TerminateDecoder)() = 0;
    STDMETHOD(BeginDecode)(IImageSink* sink, IPropertySetStorage* properties) = 0;
    STDMETHOD(Decode)() = 0;
    STDMETHOD(EndDecode)(HRESULT statusCode) = 0;
    STDMETHOD(GetFrameCount)(const GUID* dimensionID, UINT* count) = 0;
    STDMETHOD(SelectActiveFrame)(const GUID* dimensionID, UINT frameIndex) = 0;
    // The active frame's size and pixel format.
    STDMETHOD(GetImageInfo)(ImageInfo* imageInfo) = 0;
};

struct IImagingFactory : public IUnknown {
    // Opens a picture file; the pixels are decoded when they are drawn or
    // made into a bitmap.
    STDMETHOD(CreateImageFromFile)(const WCHAR* filename, IImage** image) = 0;
    // A new bitmap of width x height transparent black pixels, for a
    // decoder to fill. pixelFormat 24bppRGB, 32bppARGB or 32bppPARGB.
    STDMETHOD(CreateNewBitmap)
    (UINT width, UINT height, PixelFormat pixelFormat, IBitmapImage** bitmap) = 0;
    // A bitmap of the image scaled to width x height (0 x 0: its own
    // size). pixelFormat PixelFormatDontCare or PixelFormat32bppPARGB.
    STDMETHOD(CreateBitmapFromImage)
    (IImage* image, UINT width, UINT height, PixelFormat pixelFormat, InterpolationHint hints,
     IBitmapImage** bitmap) = 0;
    // The decoder of the picture the stream holds, at its first frame; it
    // keeps a reference to the stream until it is terminated or released.
    STDMETHOD(CreateImageDecoder)
    (IStream* stream, DecoderInitFlag flags, IImageDecoder** decoder) = 0;
};

namespace ce {

// CoCreateInstance as CE has it: CLSID_ImagingFactory is served by this
// layer, every other class by the system.
HRESULT CoCreateInstance(REFCLSID clsid, LPUNKNOWN outer, DWORD context, REFIID iid,
                         LPVOID* object);

} // namespace ce
