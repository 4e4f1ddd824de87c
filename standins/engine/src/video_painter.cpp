#include "video_painter.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace ciplsim {

namespace video_painter {

namespace {

struct Frame {
    // A packed DIB: header, colours, pixels.
    std::vector<uint8_t> bytes;
    size_t pixelsOffset = 0;
};

struct PaintedWindow {
    WNDPROC previous = nullptr;
    // Shared with a paint in progress, so the lock is not held while the
    // window paints (BeginPaint sends the window more messages).
    std::shared_ptr<const Frame> frame;
};

std::mutex g_lock;

std::map<HWND, PaintedWindow>& Windows() {
    static std::map<HWND, PaintedWindow> windows;
    return windows;
}

// The bytes of the header with its colour table or masks, and of the
// pixels, of a packed DIB.
bool Measure(const BITMAPINFOHEADER* header, size_t* headerBytes, size_t* pixelBytes) {
    if (header->biSize < sizeof(BITMAPINFOHEADER) || header->biWidth <= 0 ||
        header->biHeight == 0 || header->biBitCount == 0 || header->biBitCount > 32)
        return false;
    size_t colours = header->biClrUsed;
    if (colours == 0 && header->biBitCount <= 8)
        colours = size_t(1) << header->biBitCount;
    size_t extra = colours * sizeof(RGBQUAD);
    if (header->biCompression == BI_BITFIELDS && header->biSize == sizeof(BITMAPINFOHEADER))
        extra = 3 * sizeof(DWORD);
    *headerBytes = header->biSize + extra;
    const size_t stride = ((size_t(header->biWidth) * header->biBitCount + 31) / 32) * 4;
    *pixelBytes = header->biSizeImage != 0 && header->biCompression != BI_RGB
                      ? header->biSizeImage
                      : stride * size_t(std::abs(header->biHeight));
    return true;
}

void Draw(HDC dc, HWND window, const Frame& frame) {
    RECT client;
    if (!GetClientRect(window, &client))
        return;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(frame.bytes.data());
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, 0, 0, client.right, client.bottom, 0, 0, info->bmiHeader.biWidth,
                  std::abs(info->bmiHeader.biHeight), frame.bytes.data() + frame.pixelsOffset, info,
                  DIB_RGB_COLORS, SRCCOPY);
}

LRESULT CALLBACK PainterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC previous = nullptr;
    std::shared_ptr<const Frame> frame;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        const auto found = Windows().find(hwnd);
        if (found == Windows().end())
            return DefWindowProcW(hwnd, message, wParam, lParam);
        previous = found->second.previous;
        frame = found->second.frame;
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
            Windows().erase(found);
        }
    }
    if (message == WM_PAINT && frame != nullptr) {
        PAINTSTRUCT paint;
        if (HDC dc = BeginPaint(hwnd, &paint)) {
            Draw(dc, hwnd, *frame);
            EndPaint(hwnd, &paint);
        }
        return 0;
    }
    if (message == WM_ERASEBKGND && frame != nullptr)
        return 1;
    return CallWindowProcW(previous, hwnd, message, wParam, lParam);
}

} // namespace

void Attach(HWND window) {
    if (window == nullptr || GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId())
        return;
    std::lock_guard<std::mutex> lock(g_lock);
    PaintedWindow& painted = Windows()[window];
    if (painted.previous != nullptr)
        return;
    painted.previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PainterProc)));
    if (painted.previous == nullptr)
        Windows().erase(window);
}

void Show(HWND window, const BITMAPINFOHEADER* frame) {
    size_t headerBytes = 0;
    size_t pixelBytes = 0;
    if (window == nullptr || frame == nullptr || !Measure(frame, &headerBytes, &pixelBytes))
        return;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        const auto found = Windows().find(window);
        if (found == Windows().end())
            return;
        auto copy = std::make_shared<Frame>();
        const auto* bytes = reinterpret_cast<const uint8_t*>(frame);
        copy->bytes.assign(bytes, bytes + headerBytes + pixelBytes);
        copy->pixelsOffset = headerBytes;
        found->second.frame = std::move(copy);
    }
    InvalidateRect(window, nullptr, FALSE);
}

void Clear(HWND window) {
    {
        std::lock_guard<std::mutex> lock(g_lock);
        const auto found = Windows().find(window);
        if (found == Windows().end() || found->second.frame == nullptr)
            return;
        found->second.frame.reset();
    }
    InvalidateRect(window, nullptr, TRUE);
}

void ReleaseAll() {
    std::lock_guard<std::mutex> lock(g_lock);
    for (const auto& entry : Windows()) {
        const HWND window = entry.first;
        if (entry.second.previous != nullptr && IsWindow(window) &&
            GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(PainterProc))
            SetWindowLongPtrW(window, GWLP_WNDPROC,
                              reinterpret_cast<LONG_PTR>(entry.second.previous));
    }
    Windows().clear();
}

} // namespace video_painter

} // namespace ciplsim
