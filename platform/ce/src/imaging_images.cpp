#include "imaging_objects.h"

#include <cstring>

namespace ce::imaging {

namespace {

HRESULT FillInfo(UINT width, UINT height, PixelFormat format, double xdpi, double ydpi,
                 ImageInfo* info) {
    if (info == nullptr)
        return E_POINTER;
    *info = ImageInfo{};
    info->PixelFormat = format;
    info->Width = width;
    info->Height = height;
    info->Xdpi = xdpi;
    info->Ydpi = ydpi;
    return S_OK;
}

} // namespace

// The file's image.

STDMETHODIMP FileImage::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IImage)
        return HandOut(static_cast<IImage*>(this), object);
    return NoInterface(object);
}

STDMETHODIMP FileImage::GetImageInfo(ImageInfo* info) {
    UINT width = 0;
    UINT height = 0;
    HRESULT hr = m_frame->GetSize(&width, &height);
    if (FAILED(hr))
        return hr;
    double xdpi = 0;
    double ydpi = 0;
    if (FAILED(m_frame->GetResolution(&xdpi, &ydpi)))
        xdpi = ydpi = 0;
    return FillInfo(width, height, PixelFormatDontCare, xdpi, ydpi, info);
}

STDMETHODIMP FileImage::Draw(HDC hdc, const RECT* dstRect, const RECT* srcRect) {
    return DrawSource(m_wic.Get(), m_frame.Get(), hdc, dstRect, srcRect);
}

HRESULT FileImage::PixelSource(ComPtr<IWICBitmapSource>* out) {
    *out = m_frame;
    return S_OK;
}

// The factory's bitmap.

STDMETHODIMP BitmapImage::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IBitmapImage)
        return HandOut(static_cast<IBitmapImage*>(this), object);
    if (iid == IID_IBasicBitmapOps)
        return HandOut(static_cast<IBasicBitmapOps*>(this), object);
    if (iid == IID_IImage)
        return HandOut(static_cast<IImage*>(this), object);
    if (iid == IID_IImageSink)
        return HandOut(static_cast<IImageSink*>(this), object);
    return NoInterface(object);
}

STDMETHODIMP BitmapImage::GetSize(SIZE* size) {
    if (size == nullptr)
        return E_POINTER;
    size->cx = static_cast<LONG>(m_pixels.width);
    size->cy = static_cast<LONG>(m_pixels.height);
    return S_OK;
}

STDMETHODIMP BitmapImage::Rotate(FLOAT angle, InterpolationHint, IBitmapImage** outBitmap) {
    if (outBitmap == nullptr)
        return E_POINTER;
    *outBitmap = nullptr;
    int turns = 0;
    if (!QuarterTurns(angle, &turns))
        return E_NOTIMPL;
    auto* turned = new (std::nothrow) BitmapImage(m_wic, PixelBuffer{});
    if (turned == nullptr)
        return E_OUTOFMEMORY;
    try {
        turned->m_pixels = TurnCounterclockwise(m_pixels, turns);
    } catch (const std::bad_alloc&) {
        turned->Release();
        return E_OUTOFMEMORY;
    }
    *outBitmap = turned;
    return S_OK;
}

STDMETHODIMP BitmapImage::GetImageInfo(ImageInfo* info) {
    return FillInfo(m_pixels.width, m_pixels.height, PixelFormat32bppPARGB, 0, 0, info);
}

STDMETHODIMP BitmapImage::Draw(HDC hdc, const RECT* dstRect, const RECT* srcRect) {
    ComPtr<IWICBitmapSource> source;
    HRESULT hr = PixelSource(&source);
    if (FAILED(hr))
        return hr;
    return DrawSource(m_wic.Get(), source.Get(), hdc, dstRect, srcRect);
}

// The bitmap as a decoder's sink: it takes a picture of its own size in
// its own format and lends its pixels for the decoder to write.

bool BitmapImage::Inside(const RECT& rect) const {
    return rect.left >= 0 && rect.top >= 0 && rect.left < rect.right && rect.top < rect.bottom &&
           static_cast<uint32_t>(rect.right) <= m_pixels.width &&
           static_cast<uint32_t>(rect.bottom) <= m_pixels.height;
}

STDMETHODIMP BitmapImage::BeginSink(ImageInfo* imageInfo, RECT* subarea) {
    if (imageInfo == nullptr)
        return E_INVALIDARG;
    if (imageInfo->Width != m_pixels.width || imageInfo->Height != m_pixels.height)
        return E_INVALIDARG;
    imageInfo->PixelFormat = PixelFormat32bppPARGB;
    if (subarea != nullptr)
        *subarea = {0, 0, static_cast<LONG>(m_pixels.width), static_cast<LONG>(m_pixels.height)};
    m_sinking = true;
    return S_OK;
}

STDMETHODIMP BitmapImage::EndSink(HRESULT statusCode) {
    if (!m_sinking)
        return E_UNEXPECTED;
    m_sinking = false;
    return statusCode;
}

STDMETHODIMP BitmapImage::GetPixelDataBuffer(const RECT* rect, PixelFormat pixelFormat, BOOL,
                                             BitmapData* bitmapData) {
    if (!m_sinking)
        return E_UNEXPECTED;
    if (rect == nullptr || bitmapData == nullptr || !Inside(*rect))
        return E_INVALIDARG;
    if (pixelFormat != PixelFormat32bppPARGB)
        return E_NOTIMPL;
    bitmapData->Width = static_cast<UINT>(rect->right - rect->left);
    bitmapData->Height = static_cast<UINT>(rect->bottom - rect->top);
    bitmapData->Stride = static_cast<LONG>(m_pixels.width * 4);
    bitmapData->PixelFormat = PixelFormat32bppPARGB;
    bitmapData->Scan0 = &m_pixels.pixels[static_cast<size_t>(rect->top) * m_pixels.width +
                                         static_cast<size_t>(rect->left)];
    bitmapData->Reserved = 0;
    return S_OK;
}

STDMETHODIMP BitmapImage::ReleasePixelDataBuffer(const BitmapData* bitmapData) {
    // The decoder wrote into the bitmap's own pixels: nothing to copy back.
    return m_sinking && bitmapData != nullptr ? S_OK : E_UNEXPECTED;
}

STDMETHODIMP BitmapImage::PushPixelData(const RECT* rect, BitmapData* bitmapData, BOOL) {
    if (!m_sinking)
        return E_UNEXPECTED;
    if (rect == nullptr || bitmapData == nullptr || bitmapData->Scan0 == nullptr || !Inside(*rect))
        return E_INVALIDARG;
    if (bitmapData->PixelFormat != PixelFormat32bppPARGB)
        return E_NOTIMPL;
    const LONG width = rect->right - rect->left;
    if (bitmapData->Width < static_cast<UINT>(width) ||
        bitmapData->Height < static_cast<UINT>(rect->bottom - rect->top))
        return E_INVALIDARG;
    const auto* from = static_cast<const uint8_t*>(bitmapData->Scan0);
    for (LONG y = rect->top; y < rect->bottom; ++y, from += bitmapData->Stride)
        std::memcpy(&m_pixels.pixels[static_cast<size_t>(y) * m_pixels.width + rect->left], from,
                    static_cast<size_t>(width) * 4);
    return S_OK;
}

HRESULT BitmapImage::PixelSource(ComPtr<IWICBitmapSource>* out) {
    return SourceOfBuffer(m_wic.Get(), m_pixels, out);
}

} // namespace ce::imaging
