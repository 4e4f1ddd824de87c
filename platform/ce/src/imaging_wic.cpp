#include "imaging_wic.h"

#include <cstring>
#include <new>

namespace ce::imaging {

WICBitmapInterpolationMode ScalingMode(InterpolationHint hint) {
    switch (hint) {
    case InterpolationHintNearestNeighbor:
        return WICBitmapInterpolationModeNearestNeighbor;
    case InterpolationHintBilinear:
        return WICBitmapInterpolationModeLinear;
    case InterpolationHintBicubic:
        return WICBitmapInterpolationModeCubic;
    default:
        return WICBitmapInterpolationModeFant;
    }
}

HRESULT ReadScaled(IWICImagingFactory* wic, IWICBitmapSource* source, UINT width, UINT height,
                   WICBitmapInterpolationMode mode, PixelBuffer* out) {
    if (width == 0 || height == 0)
        return E_INVALIDARG;
    if (static_cast<uint64_t>(width) * height > kMaxBitmapPixels)
        return E_OUTOFMEMORY;

    ComPtr<IWICFormatConverter> converter;
    HRESULT hr = wic->CreateFormatConverter(&converter);
    if (SUCCEEDED(hr))
        hr = converter->Initialize(source, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                                   nullptr, 0.0, WICBitmapPaletteTypeCustom);
    if (FAILED(hr))
        return hr;

    ComPtr<IWICBitmapSource> sized = converter;
    UINT sourceWidth = 0;
    UINT sourceHeight = 0;
    hr = converter->GetSize(&sourceWidth, &sourceHeight);
    if (FAILED(hr))
        return hr;
    if (sourceWidth != width || sourceHeight != height) {
        ComPtr<IWICBitmapScaler> scaler;
        hr = wic->CreateBitmapScaler(&scaler);
        if (SUCCEEDED(hr))
            hr = scaler->Initialize(converter.Get(), width, height, mode);
        if (FAILED(hr))
            return hr;
        sized = scaler;
    }

    try {
        out->pixels.assign(static_cast<size_t>(width) * height, 0);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    out->width = width;
    out->height = height;
    const UINT stride = width * 4;
    return sized->CopyPixels(nullptr, stride, stride * height,
                             reinterpret_cast<BYTE*>(out->pixels.data()));
}

HRESULT SourceOfBuffer(IWICImagingFactory* wic, const PixelBuffer& buffer,
                       ComPtr<IWICBitmapSource>* out) {
    ComPtr<IWICBitmap> bitmap;
    const UINT stride = buffer.width * 4;
    HRESULT hr = wic->CreateBitmapFromMemory(
        buffer.width, buffer.height, GUID_WICPixelFormat32bppPBGRA, stride, stride * buffer.height,
        reinterpret_cast<BYTE*>(const_cast<uint32_t*>(buffer.pixels.data())), &bitmap);
    if (SUCCEEDED(hr))
        *out = bitmap;
    return hr;
}

HRESULT BlendInto(HDC hdc, int left, int top, const PixelBuffer& buffer) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(buffer.width);
    info.bmiHeader.biHeight = -static_cast<LONG>(buffer.height); // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(hdc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dib == nullptr)
        return E_OUTOFMEMORY;
    std::memcpy(bits, buffer.pixels.data(), buffer.pixels.size() * sizeof(uint32_t));

    HRESULT hr = E_FAIL;
    if (HDC source = CreateCompatibleDC(hdc)) {
        HGDIOBJ old = SelectObject(source, dib);
        const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        const int w = static_cast<int>(buffer.width);
        const int h = static_cast<int>(buffer.height);
        if (old != nullptr && AlphaBlend(hdc, left, top, w, h, source, 0, 0, w, h, blend))
            hr = S_OK;
        if (old != nullptr)
            SelectObject(source, old);
        DeleteDC(source);
    }
    DeleteObject(dib);
    return hr;
}

HRESULT DrawSource(IWICImagingFactory* wic, IWICBitmapSource* source, HDC hdc, const RECT* dstRect,
                   const RECT* srcRect) {
    if (hdc == nullptr || dstRect == nullptr)
        return E_INVALIDARG;
    if (srcRect != nullptr)
        return E_NOTIMPL;
    const LONG width = dstRect->right - dstRect->left;
    const LONG height = dstRect->bottom - dstRect->top;
    if (width <= 0 || height <= 0)
        return E_INVALIDARG;
    PixelBuffer pixels;
    HRESULT hr = ReadScaled(wic, source, static_cast<UINT>(width), static_cast<UINT>(height),
                            WICBitmapInterpolationModeFant, &pixels);
    if (FAILED(hr))
        return hr;
    return BlendInto(hdc, dstRect->left, dstRect->top, pixels);
}

} // namespace ce::imaging
