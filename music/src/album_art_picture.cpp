#include "album_art_picture.h"

#include <ce/debug.h>

namespace music {

AlbumArtPicture::AlbumArtPicture() {
    CoInitializeEx(nullptr, 0);
    const HRESULT hr =
        ce::CoCreateInstance(CLSID_ImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                             IID_IImagingFactory, reinterpret_cast<void**>(&m_factory));
    if (FAILED(hr)) {
        NKDbgPrintfW(L"CoCreateInstance failed, hr: 0x%08x\r\n", static_cast<unsigned>(hr));
        m_factory = nullptr;
    }
}

AlbumArtPicture::~AlbumArtPicture() {
    Release();
    if (m_factory)
        m_factory->Release();
}

void AlbumArtPicture::Release() {
    if (m_picture)
        m_picture->Release();
    m_picture = nullptr;
    m_width = m_height = 0;
}

bool AlbumArtPicture::DecodeFile(const std::wstring& path) {
    Release();
    if (m_factory == nullptr)
        return false;
    IImage* file = nullptr;
    HRESULT hr = m_factory->CreateImageFromFile(path.c_str(), &file);
    if (FAILED(hr)) {
        NKDbgPrintfW(L"CreateImageDecoder failed, hr: 0x%08x\r\n", static_cast<unsigned>(hr));
        NKDbgPrintfW(L"[PrepareImage Fail\n");
        return false;
    }
    ImageInfo info = {};
    hr = file->GetImageInfo(&info);
    IBitmapImage* bitmap = nullptr;
    if (SUCCEEDED(hr))
        hr = m_factory->CreateBitmapFromImage(file, info.Width, info.Height,
                                              PixelFormat32bppPARGB, InterpolationHintDefault,
                                              &bitmap);
    file->Release();
    if (FAILED(hr)) {
        NKDbgPrintfW(L"Decoding failed, hr = 0x%08x\r\n", static_cast<unsigned>(hr));
        NKDbgPrintfW(L"[DecodeImage Fail\n");
        return false;
    }
    IImage* picture = nullptr;
    hr = bitmap->QueryInterface(IID_IImage, reinterpret_cast<void**>(&picture));
    bitmap->Release();
    if (FAILED(hr)) {
        NKDbgPrintfW(L"QueryInterface for Image from BitmapImage failed, hr: 0x%08x\r\n",
                     static_cast<unsigned>(hr));
        NKDbgPrintfW(L"[DecodeImage Fail\n");
        return false;
    }
    m_picture = picture;
    m_width = info.Width;
    m_height = info.Height;
    return true;
}

bool AlbumArtPicture::Draw(HDC dc, const RECT& rect) {
    return m_picture != nullptr && SUCCEEDED(m_picture->Draw(dc, &rect, nullptr));
}

} // namespace music
