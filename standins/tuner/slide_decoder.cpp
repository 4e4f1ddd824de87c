#include "slide_decoder.h"

#include <windows.h>

#include <wincodec.h>
#include <wrl/client.h>

#include <cstring>
#include <vector>

namespace tuner_standin {

namespace {

using Microsoft::WRL::ComPtr;

// COM for the length of one decode, on whichever thread asks.
class ComScope {
  public:
    ComScope() : m_result(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ~ComScope() {
        if (SUCCEEDED(m_result))
            CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

  private:
    HRESULT m_result;
};

} // namespace

bool DecodeSlide(const uint8_t* bytes, size_t length, uint8_t* out, size_t capacity,
                 uint32_t* width, uint32_t* height) {
    *width = 0;
    *height = 0;
    if (bytes == nullptr || length == 0 || out == nullptr || length > UINT32_MAX)
        return false;
    ComScope com;
    ComPtr<IWICImagingFactory> wic;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_PPV_ARGS(&wic));
    if (SUCCEEDED(hr))
        hr = wic->CreateStream(&stream);
    if (SUCCEEDED(hr))
        hr = stream->InitializeFromMemory(const_cast<BYTE*>(bytes), static_cast<DWORD>(length));
    if (SUCCEEDED(hr))
        hr = wic->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                          &decoder);
    if (SUCCEEDED(hr))
        hr = decoder->GetFrame(0, &frame);
    UINT w = 0;
    UINT h = 0;
    if (SUCCEEDED(hr))
        hr = frame->GetSize(&w, &h);
    if (FAILED(hr) || w == 0 || h == 0)
        return false;
    const size_t rowBytes = (static_cast<size_t>(w) * 3 + 3) & ~static_cast<size_t>(3);
    if (rowBytes / 3 < w || rowBytes > capacity || h > capacity / rowBytes)
        return false;

    hr = wic->CreateFormatConverter(&converter);
    if (SUCCEEDED(hr))
        hr =
            converter->Initialize(frame.Get(), GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone,
                                  nullptr, 0.0, WICBitmapPaletteTypeCustom);
    std::vector<uint8_t> topDown(rowBytes * h);
    if (SUCCEEDED(hr))
        hr = converter->CopyPixels(nullptr, static_cast<UINT>(rowBytes),
                                   static_cast<UINT>(topDown.size()), topDown.data());
    if (FAILED(hr))
        return false;
    for (UINT row = 0; row < h; ++row)
        std::memcpy(out + row * rowBytes, topDown.data() + (h - 1 - row) * rowBytes, rowBytes);
    *width = w;
    *height = h;
    return true;
}

} // namespace tuner_standin
