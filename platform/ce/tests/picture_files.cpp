#include "picture_files.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <cstdlib>
#include <vector>

namespace ce_test {

using Microsoft::WRL::ComPtr;

namespace {

const GUID& Container(PictureFormat format) {
    switch (format) {
    case PictureFormat::Jpeg:
        return GUID_ContainerFormatJpeg;
    case PictureFormat::Png:
        return GUID_ContainerFormatPng;
    default:
        return GUID_ContainerFormatBmp;
    }
}

HRESULT Encode(const std::wstring& path, PictureFormat format, int width, int height,
               const PixelColour& colour) {
    ComPtr<IWICImagingFactory> wic;
    HRESULT hr =
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_IWICImagingFactory, reinterpret_cast<void**>(wic.GetAddressOf()));
    ComPtr<IWICStream> stream;
    if (SUCCEEDED(hr))
        hr = wic->CreateStream(&stream);
    if (SUCCEEDED(hr))
        hr = stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE);
    ComPtr<IWICBitmapEncoder> encoder;
    if (SUCCEEDED(hr))
        hr = wic->CreateEncoder(Container(format), nullptr, &encoder);
    if (SUCCEEDED(hr))
        hr = encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache);
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    if (SUCCEEDED(hr))
        hr = encoder->CreateNewFrame(&frame, &options);
    if (SUCCEEDED(hr))
        hr = frame->Initialize(options.Get());
    if (SUCCEEDED(hr))
        hr = frame->SetSize(width, height);

    const bool alpha = format == PictureFormat::Png;
    WICPixelFormatGUID pixelFormat =
        alpha ? GUID_WICPixelFormat32bppBGRA : GUID_WICPixelFormat24bppBGR;
    if (SUCCEEDED(hr))
        hr = frame->SetPixelFormat(&pixelFormat);
    const bool asked = alpha ? pixelFormat == GUID_WICPixelFormat32bppBGRA
                             : pixelFormat == GUID_WICPixelFormat24bppBGR;
    if (SUCCEEDED(hr) && !asked)
        hr = WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT;

    const int bytesPerPixel = alpha ? 4 : 3;
    const UINT stride = (static_cast<UINT>(width) * bytesPerPixel + 3) & ~3u;
    std::vector<BYTE> pixels(static_cast<size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = colour(x, y);
            BYTE* pixel = &pixels[y * stride + x * bytesPerPixel];
            pixel[0] = static_cast<BYTE>(argb);
            pixel[1] = static_cast<BYTE>(argb >> 8);
            pixel[2] = static_cast<BYTE>(argb >> 16);
            if (alpha)
                pixel[3] = static_cast<BYTE>(argb >> 24);
        }
    }
    if (SUCCEEDED(hr))
        hr = frame->WritePixels(height, stride, static_cast<UINT>(pixels.size()), pixels.data());
    if (SUCCEEDED(hr))
        hr = frame->Commit();
    if (SUCCEEDED(hr))
        hr = encoder->Commit();
    return hr;
}

} // namespace

bool WritePicture(const std::wstring& path, PictureFormat format, int width, int height,
                  const PixelColour& colour, HRESULT* hr) {
    const HRESULT result = Encode(path, format, width, height, colour);
    if (hr != nullptr)
        *hr = result;
    return SUCCEEDED(result);
}

uint32_t Quadrants(int width, int height, int x, int y) {
    const bool right = x >= width / 2;
    const bool bottom = y >= height / 2;
    if (!bottom)
        return right ? 0xFF00FF00u : 0xFFFF0000u;
    return right ? 0xFFFFFFFFu : 0xFF0000FFu;
}

bool WriteQuadrants(const std::wstring& path, PictureFormat format, int width, int height,
                    HRESULT* hr) {
    return WritePicture(
        path, format, width, height,
        [width, height](int x, int y) { return Quadrants(width, height, x, y); }, hr);
}

bool Near(COLORREF actual, COLORREF expected, int tolerance) {
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

} // namespace ce_test
