// The COM objects of the imaging layer: the factory, the image of a file,
// the bitmap the factory makes (also the sink a decoder fills) and the
// decoder over a stream. Every image can give the factory a WIC source of
// its pixels.
#pragma once

#include "imaging_wic.h"

#include <atomic>

namespace ce::imaging {

// What the factory reads pixels from; every image of this layer is one.
class PixelSourceProvider {
  public:
    virtual HRESULT PixelSource(ComPtr<IWICBitmapSource>* out) = 0;

  protected:
    ~PixelSourceProvider() = default;
};

// The reference count every object shares.
class RefCount {
  public:
    ULONG Add() { return ++m_count; }
    // Drops a reference and deletes the object with the last one.
    template <typename Object> ULONG Drop(Object* object) {
        const ULONG left = --m_count;
        if (left == 0)
            delete object;
        return left;
    }

  private:
    std::atomic<ULONG> m_count{1};
};

// QueryInterface's two answers: one interface with a new reference, or none.
template <typename Interface> HRESULT HandOut(Interface* iface, void** object) {
    *object = iface;
    iface->AddRef();
    return S_OK;
}

inline HRESULT NoInterface(void** object) {
    *object = nullptr;
    return E_NOINTERFACE;
}

class FileImage final : public IImage, public PixelSourceProvider {
  public:
    FileImage(ComPtr<IWICImagingFactory> wic, ComPtr<IWICBitmapFrameDecode> frame)
        : m_wic(std::move(wic)), m_frame(std::move(frame)) {}

    STDMETHOD(QueryInterface)(REFIID iid, void** object) override;
    STDMETHOD_(ULONG, AddRef)() override { return m_refs.Add(); }
    STDMETHOD_(ULONG, Release)() override { return m_refs.Drop(this); }
    STDMETHOD(GetImageInfo)(ImageInfo* info) override;
    STDMETHOD(Draw)(HDC hdc, const RECT* dstRect, const RECT* srcRect) override;

    HRESULT PixelSource(ComPtr<IWICBitmapSource>* out) override;

  private:
    RefCount m_refs;
    ComPtr<IWICImagingFactory> m_wic;
    ComPtr<IWICBitmapFrameDecode> m_frame;
};

class BitmapImage final : public IBitmapImage,
                          public IBasicBitmapOps,
                          public IImage,
                          public IImageSink,
                          public PixelSourceProvider {
  public:
    BitmapImage(ComPtr<IWICImagingFactory> wic, PixelBuffer pixels)
        : m_wic(std::move(wic)), m_pixels(std::move(pixels)) {}

    STDMETHOD(QueryInterface)(REFIID iid, void** object) override;
    STDMETHOD_(ULONG, AddRef)() override { return m_refs.Add(); }
    STDMETHOD_(ULONG, Release)() override { return m_refs.Drop(this); }
    STDMETHOD(GetSize)(SIZE* size) override;
    STDMETHOD(Rotate)(FLOAT angle, InterpolationHint hints, IBitmapImage** outBitmap) override;
    STDMETHOD(GetImageInfo)(ImageInfo* info) override;
    STDMETHOD(Draw)(HDC hdc, const RECT* dstRect, const RECT* srcRect) override;
    STDMETHOD(BeginSink)(ImageInfo* imageInfo, RECT* subarea) override;
    STDMETHOD(EndSink)(HRESULT statusCode) override;
    STDMETHOD(GetPixelDataBuffer)
    (const RECT* rect, PixelFormat pixelFormat, BOOL lastPass, BitmapData* bitmapData) override;
    STDMETHOD(ReleasePixelDataBuffer)(const BitmapData* bitmapData) override;
    STDMETHOD(PushPixelData)(const RECT* rect, BitmapData* bitmapData, BOOL lastPass) override;

    HRESULT PixelSource(ComPtr<IWICBitmapSource>* out) override;

  private:
    // The rectangle lies inside the bitmap and is not empty.
    bool Inside(const RECT& rect) const;

    RefCount m_refs;
    ComPtr<IWICImagingFactory> m_wic;
    PixelBuffer m_pixels;
    bool m_sinking = false; // between BeginSink and EndSink
};

class StreamDecoder final : public IImageDecoder {
  public:
    explicit StreamDecoder(ComPtr<IWICImagingFactory> wic) : m_wic(std::move(wic)) {}

    STDMETHOD(QueryInterface)(REFIID iid, void** object) override;
    STDMETHOD_(ULONG, AddRef)() override { return m_refs.Add(); }
    STDMETHOD_(ULONG, Release)() override { return m_refs.Drop(this); }
    STDMETHOD(InitDecoder)(IStream* stream, DecoderInitFlag flags) override;
    STDMETHOD(TerminateDecoder)() override;
    STDMETHOD(BeginDecode)(IImageSink* sink, IPropertySetStorage* properties) override;
    STDMETHOD(Decode)() override;
    STDMETHOD(EndDecode)(HRESULT statusCode) override;
    STDMETHOD(GetFrameCount)(const GUID* dimensionID, UINT* count) override;
    STDMETHOD(SelectActiveFrame)(const GUID* dimensionID, UINT frameIndex) override;
    STDMETHOD(GetImageInfo)(ImageInfo* imageInfo) override;

  private:
    // The active frame's pixels pushed into the sink.
    HRESULT DecodeFrame();

    RefCount m_refs;
    ComPtr<IWICImagingFactory> m_wic;
    ComPtr<IStream> m_stream;
    ComPtr<IWICBitmapDecoder> m_decoder;
    ComPtr<IWICBitmapFrameDecode> m_frame;
    ComPtr<IImageSink> m_sink; // from BeginDecode to EndDecode
    bool m_sinkBegun = false;
    bool m_decoded = false;
    HRESULT m_status = S_OK;
};

class ImagingFactory final : public IImagingFactory {
  public:
    explicit ImagingFactory(ComPtr<IWICImagingFactory> wic) : m_wic(std::move(wic)) {}

    STDMETHOD(QueryInterface)(REFIID iid, void** object) override;
    STDMETHOD_(ULONG, AddRef)() override { return m_refs.Add(); }
    STDMETHOD_(ULONG, Release)() override { return m_refs.Drop(this); }
    STDMETHOD(CreateImageFromFile)(const WCHAR* filename, IImage** image) override;
    STDMETHOD(CreateNewBitmap)
    (UINT width, UINT height, PixelFormat pixelFormat, IBitmapImage** bitmap) override;
    STDMETHOD(CreateBitmapFromImage)
    (IImage* image, UINT width, UINT height, PixelFormat pixelFormat, InterpolationHint hints,
     IBitmapImage** bitmap) override;
    STDMETHOD(CreateImageDecoder)
    (IStream* stream, DecoderInitFlag flags, IImageDecoder** decoder) override;

  private:
    RefCount m_refs;
    ComPtr<IWICImagingFactory> m_wic;
};

} // namespace ce::imaging
