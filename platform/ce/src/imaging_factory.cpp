#include "imaging_objects.h"

#include <new>

extern "C" {
const CLSID CLSID_ImagingFactory = {
    0x327ABDA8, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
const IID IID_IImagingFactory = {
    0x327ABDA7, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
const IID IID_IImage = {
    0x327ABDA9, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
const IID IID_IBitmapImage = {
    0x327ABDAA, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
const IID IID_IBasicBitmapOps = {
    0x327ABDAF, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
const IID IID_IImageDecoder = {
    0x327ABDAD, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
const IID IID_IImageSink = {
    0x327ABDAE, 0x072B, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
const GUID FrameDimensionPage = {
    0x7462DC86, 0x6180, 0x4C7E, {0x8E, 0x3F, 0xEE, 0x73, 0x33, 0xA7, 0xA4, 0x83}};
}

namespace ce::imaging {

STDMETHODIMP ImagingFactory::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IImagingFactory)
        return HandOut(static_cast<IImagingFactory*>(this), object);
    return NoInterface(object);
}

STDMETHODIMP ImagingFactory::CreateImageFromFile(const WCHAR* filename, IImage** image) {
    if (image == nullptr)
        return E_POINTER;
    *image = nullptr;
    if (filename == nullptr)
        return E_INVALIDARG;
    ComPtr<IWICBitmapDecoder> decoder;
    HRESULT hr = m_wic->CreateDecoderFromFilename(filename, nullptr, GENERIC_READ,
                                                  WICDecodeMetadataCacheOnDemand, &decoder);
    ComPtr<IWICBitmapFrameDecode> frame;
    if (SUCCEEDED(hr))
        hr = decoder->GetFrame(0, &frame);
    if (FAILED(hr))
        return hr;
    auto* created = new (std::nothrow) FileImage(m_wic, frame);
    if (created == nullptr)
        return E_OUTOFMEMORY;
    *image = created;
    return S_OK;
}

STDMETHODIMP ImagingFactory::CreateNewBitmap(UINT width, UINT height, PixelFormat pixelFormat,
                                             IBitmapImage** bitmap) {
    if (bitmap == nullptr)
        return E_POINTER;
    *bitmap = nullptr;
    if (pixelFormat != PixelFormat24bppRGB && pixelFormat != PixelFormat32bppARGB &&
        pixelFormat != PixelFormat32bppPARGB)
        return E_NOTIMPL;
    if (width == 0 || height == 0)
        return E_INVALIDARG;
    if (static_cast<uint64_t>(width) * height > kMaxBitmapPixels)
        return E_OUTOFMEMORY;
    PixelBuffer pixels;
    try {
        pixels.pixels.assign(static_cast<size_t>(width) * height, 0);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    pixels.width = width;
    pixels.height = height;
    auto* created = new (std::nothrow) BitmapImage(m_wic, std::move(pixels));
    if (created == nullptr)
        return E_OUTOFMEMORY;
    *bitmap = created;
    return S_OK;
}

STDMETHODIMP ImagingFactory::CreateImageDecoder(IStream* stream, DecoderInitFlag flags,
                                                IImageDecoder** decoder) {
    if (decoder == nullptr)
        return E_POINTER;
    *decoder = nullptr;
    if (stream == nullptr)
        return E_INVALIDARG;
    auto* created = new (std::nothrow) StreamDecoder(m_wic);
    if (created == nullptr)
        return E_OUTOFMEMORY;
    const HRESULT hr = created->InitDecoder(stream, flags);
    if (FAILED(hr)) {
        created->Release();
        return hr;
    }
    *decoder = created;
    return S_OK;
}

STDMETHODIMP ImagingFactory::CreateBitmapFromImage(IImage* image, UINT width, UINT height,
                                                   PixelFormat pixelFormat, InterpolationHint hints,
                                                   IBitmapImage** bitmap) {
    if (bitmap == nullptr)
        return E_POINTER;
    *bitmap = nullptr;
    auto* provider = dynamic_cast<PixelSourceProvider*>(image);
    if (provider == nullptr)
        return E_INVALIDARG;
    if (pixelFormat != PixelFormatDontCare && pixelFormat != PixelFormat32bppPARGB)
        return E_NOTIMPL;

    ComPtr<IWICBitmapSource> source;
    HRESULT hr = provider->PixelSource(&source);
    if (FAILED(hr))
        return hr;
    if (width == 0 && height == 0) {
        hr = source->GetSize(&width, &height);
        if (FAILED(hr))
            return hr;
    }
    PixelBuffer pixels;
    hr = ReadScaled(m_wic.Get(), source.Get(), width, height, ScalingMode(hints), &pixels);
    if (FAILED(hr))
        return hr;
    auto* created = new (std::nothrow) BitmapImage(m_wic, std::move(pixels));
    if (created == nullptr)
        return E_OUTOFMEMORY;
    *bitmap = created;
    return S_OK;
}

} // namespace ce::imaging

namespace ce {

HRESULT CoCreateInstance(REFCLSID clsid, LPUNKNOWN outer, DWORD context, REFIID iid,
                         LPVOID* object) {
    if (clsid != CLSID_ImagingFactory)
        return ::CoCreateInstance(clsid, outer, context, iid, object);
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (outer != nullptr)
        return CLASS_E_NOAGGREGATION;
    if ((context & CLSCTX_INPROC_SERVER) == 0)
        return REGDB_E_CLASSNOTREG;

    // The system's factory fails without COM on this thread, as ours must.
    imaging::ComPtr<IWICImagingFactory> wic;
    HRESULT hr =
        ::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                           IID_IWICImagingFactory, reinterpret_cast<void**>(wic.GetAddressOf()));
    if (FAILED(hr))
        return hr;
    auto* factory = new (std::nothrow) imaging::ImagingFactory(wic);
    if (factory == nullptr)
        return E_OUTOFMEMORY;
    hr = factory->QueryInterface(iid, object);
    factory->Release();
    return hr;
}

} // namespace ce
