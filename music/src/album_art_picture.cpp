#include "album_art_picture.h"

#include <ce/debug.h>

namespace music {

namespace {

template <typename Interface> void ReleaseHeld(Interface*& held) {
    if (held != nullptr)
        held->Release();
    held = nullptr;
}

void PrintHr(const wchar_t* format, HRESULT hr) {
    NKDbgPrintfW(format, static_cast<unsigned>(hr));
}

void PrintLastError(const wchar_t* format) {
    NKDbgPrintfW(format, static_cast<int>(GetLastError()));
}

// The whole file in a movable memory block; null (the failure printed)
// when it cannot be read.
HGLOBAL ReadWhole(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        PrintLastError(L"CreateFile failed with GLE = %d\r\n");
        return nullptr;
    }
    HGLOBAL block = nullptr;
    const DWORD size = GetFileSize(file, nullptr);
    if (size == INVALID_FILE_SIZE) {
        PrintLastError(L"GetFileSize failed with GLE = %d\r\n");
    } else if ((block = GlobalAlloc(GMEM_MOVEABLE, size)) == nullptr) {
        PrintLastError(L"GlobalAlloc failed with GLE = %d\r\n");
    } else {
        void* bytes = GlobalLock(block);
        DWORD got = 0;
        const bool read =
            bytes != nullptr && ReadFile(file, bytes, size, &got, nullptr) && got == size;
        if (!read)
            PrintLastError(L"ReadFile failed with GLE = %d\r\n");
        if (bytes != nullptr)
            GlobalUnlock(block);
        if (!read) {
            GlobalFree(block);
            block = nullptr;
        }
    }
    CloseHandle(file);
    return block;
}

} // namespace

AlbumArtPicture::AlbumArtPicture() {
    CoInitializeEx(nullptr, 0);
    const HRESULT hr =
        ce::CoCreateInstance(CLSID_ImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                             IID_IImagingFactory, reinterpret_cast<void**>(&m_factory));
    if (FAILED(hr)) {
        PrintHr(L"CoCreateInstance failed, hr: 0x%08x\r\n", hr);
        m_factory = nullptr;
    }
}

AlbumArtPicture::~AlbumArtPicture() {
    Release();
    ReleaseHeld(m_factory);
}

void AlbumArtPicture::ReleaseSource() {
    ReleaseHeld(m_decoder);
    ReleaseHeld(m_stream);
}

void AlbumArtPicture::ReleaseBitmap() {
    ReleaseHeld(m_picture);
    ReleaseHeld(m_sink);
    ReleaseHeld(m_bitmap);
}

void AlbumArtPicture::Release() {
    ReleaseSource();
    ReleaseBitmap();
    m_width = m_height = 0;
}

bool AlbumArtPicture::DecodeFile(const std::wstring& path) {
    if (!Prepare(path)) {
        NKDbgPrintfW(L"[PrepareImage Fail\n");
        Release();
        return false;
    }
    if (!Decode()) {
        NKDbgPrintfW(L"[DecodeImage Fail\n");
        Release();
        return false;
    }
    m_width = m_info.Width;
    m_height = m_info.Height;
    return true;
}

bool AlbumArtPicture::Prepare(const std::wstring& path) {
    ReleaseSource();
    HGLOBAL block = ReadWhole(path);
    if (block == nullptr)
        return false;
    // The stream frees the block when it is released.
    HRESULT hr = CreateStreamOnHGlobal(block, TRUE, &m_stream);
    if (FAILED(hr)) {
        GlobalFree(block);
        m_stream = nullptr;
        PrintHr(L"CreateStreamOnFile failed, hr: 0x%08x\r\n", hr);
        return false;
    }
    if (m_factory == nullptr) {
        PrintHr(L"CreateImageDecoder failed, hr: 0x%08x\r\n", E_POINTER);
        ReleaseSource();
        return false;
    }
    hr = m_factory->CreateImageDecoder(m_stream, DecoderInitFlagBuiltIn1st, &m_decoder);
    if (FAILED(hr)) {
        m_decoder = nullptr;
        PrintHr(L"CreateImageDecoder failed, hr: 0x%08x\r\n", hr);
        ReleaseSource();
        return false;
    }
    hr = m_decoder->GetImageInfo(&m_info);
    if (FAILED(hr)) {
        PrintHr(L"GetImageInfo failed, hr: 0x%08x\r\n", hr);
        ReleaseSource();
        return false;
    }
    return true;
}

bool AlbumArtPicture::Decode() {
    ReleaseBitmap();
    m_decoder->SelectActiveFrame(&FrameDimensionPage, 0);
    HRESULT hr =
        m_factory->CreateNewBitmap(m_info.Width, m_info.Height, m_info.PixelFormat, &m_bitmap);
    if (FAILED(hr)) {
        m_bitmap = nullptr;
        PrintHr(L"CreateNewBitmap failed, hr = 0x%08x\r\n", hr);
        return false;
    }
    hr = m_bitmap->QueryInterface(IID_IImageSink, reinterpret_cast<void**>(&m_sink));
    if (FAILED(hr)) {
        m_sink = nullptr;
        PrintHr(L"QueryInterface for ImageSink from BitmapImage failed, hr: 0x%08x\r\n", hr);
        ReleaseBitmap();
        return false;
    }
    hr = m_bitmap->QueryInterface(IID_IImage, reinterpret_cast<void**>(&m_picture));
    if (FAILED(hr)) {
        m_picture = nullptr;
        PrintHr(L"QueryInterface for Image from BitmapImage failed, hr: 0x%08x\r\n", hr);
        ReleaseBitmap();
        return false;
    }
    hr = m_decoder->BeginDecode(m_sink, nullptr);
    if (FAILED(hr)) {
        // The unit's line prints the result in decimal digits.
        NKDbgPrintfW(L"BeginDecode into Bitmap Image failed, hr = 0x%08d\r\n",
                     static_cast<int>(hr));
        ReleaseBitmap();
        return false;
    }
    while ((hr = m_decoder->Decode()) == E_PENDING)
        Sleep(0);
    hr = m_decoder->EndDecode(hr);
    if (FAILED(hr)) {
        PrintHr(L"Decoding failed, hr = 0x%08x\r\n", hr);
        ReleaseBitmap();
        return false;
    }
    return true;
}

bool AlbumArtPicture::Draw(HDC dc, const RECT& rect) {
    return m_picture != nullptr && SUCCEEDED(m_picture->Draw(dc, &rect, nullptr));
}

} // namespace music
