#include "imaging_objects.h"

namespace ce::imaging {

namespace {

// The WIC formats that carry transparency; every other picture is told as
// 24bppRGB, as a JPEG is.
bool HasAlpha(const WICPixelFormatGUID& format) {
    const WICPixelFormatGUID* withAlpha[] = {
        &GUID_WICPixelFormat32bppBGRA,  &GUID_WICPixelFormat32bppPBGRA,
        &GUID_WICPixelFormat32bppRGBA,  &GUID_WICPixelFormat32bppPRGBA,
        &GUID_WICPixelFormat64bppRGBA,  &GUID_WICPixelFormat64bppBGRA,
        &GUID_WICPixelFormat64bppPRGBA, &GUID_WICPixelFormat64bppPBGRA,
    };
    for (const WICPixelFormatGUID* alpha : withAlpha) {
        if (format == *alpha)
            return true;
    }
    return false;
}

} // namespace

STDMETHODIMP StreamDecoder::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IImageDecoder)
        return HandOut(static_cast<IImageDecoder*>(this), object);
    return NoInterface(object);
}

STDMETHODIMP StreamDecoder::InitDecoder(IStream* stream, DecoderInitFlag) {
    if (stream == nullptr)
        return E_INVALIDARG;
    if (m_stream)
        return E_FAIL;
    ComPtr<IWICBitmapDecoder> decoder;
    HRESULT hr =
        m_wic->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder);
    ComPtr<IWICBitmapFrameDecode> frame;
    if (SUCCEEDED(hr))
        hr = decoder->GetFrame(0, &frame);
    if (FAILED(hr))
        return hr;
    m_stream = stream;
    m_decoder = decoder;
    m_frame = frame;
    return S_OK;
}

STDMETHODIMP StreamDecoder::TerminateDecoder() {
    if (m_sinkBegun)
        m_sink->EndSink(E_ABORT);
    m_sinkBegun = false;
    m_sink.Reset();
    m_frame.Reset();
    m_decoder.Reset();
    m_stream.Reset();
    return S_OK;
}

STDMETHODIMP StreamDecoder::GetFrameCount(const GUID* dimensionID, UINT* count) {
    if (dimensionID == nullptr || count == nullptr)
        return E_INVALIDARG;
    if (*dimensionID != FrameDimensionPage)
        return E_INVALIDARG;
    if (!m_decoder)
        return E_UNEXPECTED;
    return m_decoder->GetFrameCount(count);
}

STDMETHODIMP StreamDecoder::SelectActiveFrame(const GUID* dimensionID, UINT frameIndex) {
    if (dimensionID == nullptr || *dimensionID != FrameDimensionPage)
        return E_INVALIDARG;
    if (!m_decoder || m_sink)
        return E_UNEXPECTED;
    ComPtr<IWICBitmapFrameDecode> frame;
    const HRESULT hr = m_decoder->GetFrame(frameIndex, &frame);
    if (FAILED(hr))
        return E_INVALIDARG;
    m_frame = frame;
    return S_OK;
}

STDMETHODIMP StreamDecoder::GetImageInfo(ImageInfo* imageInfo) {
    if (imageInfo == nullptr)
        return E_POINTER;
    if (!m_frame)
        return E_UNEXPECTED;
    *imageInfo = ImageInfo{};
    UINT width = 0;
    UINT height = 0;
    WICPixelFormatGUID format = {};
    HRESULT hr = m_frame->GetSize(&width, &height);
    if (SUCCEEDED(hr))
        hr = m_frame->GetPixelFormat(&format);
    if (FAILED(hr))
        return hr;
    double xdpi = 0;
    double ydpi = 0;
    if (FAILED(m_frame->GetResolution(&xdpi, &ydpi)))
        xdpi = ydpi = 0;
    imageInfo->PixelFormat = HasAlpha(format) ? PixelFormat32bppARGB : PixelFormat24bppRGB;
    imageInfo->Width = width;
    imageInfo->Height = height;
    imageInfo->TileWidth = width;
    imageInfo->TileHeight = height;
    imageInfo->Xdpi = xdpi;
    imageInfo->Ydpi = ydpi;
    return S_OK;
}

STDMETHODIMP StreamDecoder::BeginDecode(IImageSink* sink, IPropertySetStorage*) {
    if (sink == nullptr)
        return E_INVALIDARG;
    if (!m_frame || m_sink)
        return E_UNEXPECTED;
    m_sink = sink;
    m_sinkBegun = false;
    m_decoded = false;
    m_status = S_OK;
    return S_OK;
}

STDMETHODIMP StreamDecoder::Decode() {
    if (!m_sink)
        return E_UNEXPECTED;
    if (!m_decoded) {
        m_status = DecodeFrame();
        m_decoded = true;
    }
    return m_status;
}

HRESULT StreamDecoder::DecodeFrame() {
    ImageInfo info;
    HRESULT hr = GetImageInfo(&info);
    if (FAILED(hr))
        return hr;
    RECT area = {0, 0, static_cast<LONG>(info.Width), static_cast<LONG>(info.Height)};
    hr = m_sink->BeginSink(&info, &area);
    if (FAILED(hr))
        return hr;
    m_sinkBegun = true;
    // The sink names the format it takes; this layer's sinks take
    // premultiplied BGRA.
    if (info.PixelFormat != PixelFormat32bppPARGB)
        return E_NOTIMPL;
    if (area.left < 0 || area.top < 0 || area.right > static_cast<LONG>(info.Width) ||
        area.bottom > static_cast<LONG>(info.Height) || area.left >= area.right ||
        area.top >= area.bottom)
        return E_INVALIDARG;

    ComPtr<IWICFormatConverter> converter;
    hr = m_wic->CreateFormatConverter(&converter);
    if (SUCCEEDED(hr))
        hr = converter->Initialize(m_frame.Get(), GUID_WICPixelFormat32bppPBGRA,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom);
    if (FAILED(hr))
        return hr;
    BitmapData data = {};
    hr = m_sink->GetPixelDataBuffer(&area, PixelFormat32bppPARGB, TRUE, &data);
    if (FAILED(hr))
        return hr;
    const WICRect rows = {area.left, area.top, area.right - area.left, area.bottom - area.top};
    hr = data.Stride > 0 ? converter->CopyPixels(&rows, static_cast<UINT>(data.Stride),
                                                 static_cast<UINT>(data.Stride) * data.Height,
                                                 static_cast<BYTE*>(data.Scan0))
                         : E_INVALIDARG;
    const HRESULT released = m_sink->ReleasePixelDataBuffer(&data);
    return FAILED(hr) ? hr : released;
}

STDMETHODIMP StreamDecoder::EndDecode(HRESULT statusCode) {
    if (!m_sink)
        return E_UNEXPECTED;
    HRESULT hr = statusCode;
    if (m_sinkBegun) {
        const HRESULT ended = m_sink->EndSink(statusCode);
        if (SUCCEEDED(hr))
            hr = ended;
    }
    m_sinkBegun = false;
    m_sink.Reset();
    return hr;
}

} // namespace ce::imaging
