// Picture files made by the tests with WIC's encoders, and the checks on
// pixels they share. The calling thread must have COM.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

namespace ce_test {

enum class PictureFormat { Jpeg, Png, Bmp };

// A colour 0xAARRGGBB of pixel (x, y) counted from the top. Only PNG keeps
// the alpha; the other formats store the colour opaque.
using PixelColour = std::function<uint32_t(int x, int y)>;

// Writes a width x height picture; false (with the HRESULT in *hr) on a
// failure.
bool WritePicture(const std::wstring& path, PictureFormat format, int width, int height,
                  const PixelColour& colour, HRESULT* hr = nullptr);

// A picture in four quadrants: red top-left, green top-right, blue
// bottom-left, white bottom-right.
uint32_t Quadrants(int width, int height, int x, int y);
// Writes such a picture.
bool WriteQuadrants(const std::wstring& path, PictureFormat format, int width, int height,
                    HRESULT* hr = nullptr);

// Whether two colours differ by at most `tolerance` in each of red, green
// and blue (a JPEG does not keep exact colours).
bool Near(COLORREF actual, COLORREF expected, int tolerance);

// COM on the calling thread for a test's lifetime.
class ComThread {
  public:
    ComThread() : m_hr(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ~ComThread() {
        if (SUCCEEDED(m_hr))
            CoUninitialize();
    }
    ComThread(const ComThread&) = delete;
    ComThread& operator=(const ComThread&) = delete;
    bool Ok() const { return SUCCEEDED(m_hr); }

  private:
    HRESULT m_hr;
};

} // namespace ce_test
