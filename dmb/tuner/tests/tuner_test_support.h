// What the tuner control's tests under Wine share: a window that records
// the WM_COPYDATA it gets (standing in for the TPEG decoder), the stand-in
// middleware's log, and the stand-in broadcast's DAB audio frames with
// labels and slides.
#pragma once

#include <windows.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace tuner_test {

// A hidden top-level window with a fixed title that keeps the bytes of
// every WM_COPYDATA it is sent.
class CopyDataWindow {
  public:
    struct Copy {
        WPARAM wParam;
        ULONG_PTR code;
        std::vector<uint8_t> bytes;
    };

    explicit CopyDataWindow(const wchar_t* title);
    ~CopyDataWindow();
    CopyDataWindow(const CopyDataWindow&) = delete;
    CopyDataWindow& operator=(const CopyDataWindow&) = delete;

    HWND Handle() const { return m_hwnd; }
    std::vector<Copy> Copies() const;

  private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);

    HWND m_hwnd = nullptr;
    mutable std::mutex m_lock;
    std::vector<Copy> m_copies;
};

// "\TEMP\thintdmb.log".
std::vector<std::string> MiddlewareLog();
void ClearMiddlewareLog();
bool MiddlewareLogHas(const std::string& line);
// The position of the first line starting with `start` at or after
// `from`, or -1.
int FindLine(const std::vector<std::string>& log, const std::string& start, int from = 0);

// A 24-bit bitmap file of width x height in one colour.
std::vector<uint8_t> BitmapFile(int width, int height, uint32_t rgb);
// A 1-bit bitmap file, one row of `width` pixels: tiny, yet too wide for
// the slide image.
std::vector<uint8_t> WideOneBitBitmap(int width);

// DAB audio frames: each item becomes one frame.
struct DabItem {
    enum Kind { kAudio, kLabel, kSlide } kind;
    std::vector<uint8_t> payload;
};
std::vector<uint8_t> DabStream(const std::vector<DabItem>& items);
DabItem Label(const std::string& utf8);
DabItem Slide(const std::vector<uint8_t>& picture);
DabItem Audio(size_t bytes);

} // namespace tuner_test
