#include "imaging_objects.h"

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

HRESULT BitmapImage::PixelSource(ComPtr<IWICBitmapSource>* out) {
    return SourceOfBuffer(m_wic.Get(), m_pixels, out);
}

} // namespace ce::imaging
