// A drawing surface that another process opens as its own memory DC.
//
// On CE a device-context handle works in every process; on Win32 it does
// not. The picture answers carry a surface in bytes 4 to 7 of their record:
// here that is the 32-bit token of a SharedSurface, a 32-bit DIB section
// over a named file mapping. The receiver opens the token inside its
// WM_COPYDATA handler as a SharedSurfaceView, a memory DC of its own that
// shows the same pixels.
//
// Lifetime: the creator keeps its SharedSurface alive until the send that
// carries the token returns, then releases it. The receiver opens, reads
// and releases its view inside the handler; a token is meaningless after
// that send (it may be reused by a later surface).
#pragma once

#include <windows.h>

#include <cstdint>

namespace ce {

namespace detail {
// What a surface holds in one process: the mapping, and the DIB section
// over it selected into a memory DC.
struct SurfaceObjects {
    HANDLE mapping = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    HDC dc = nullptr;
};
} // namespace detail

class SharedSurface {
  public:
    SharedSurface() = default;
    ~SharedSurface();
    SharedSurface(const SharedSurface&) = delete;
    SharedSurface& operator=(const SharedSurface&) = delete;

    // A width x height surface (both 1..4096), content black. False when
    // already created (release first) or when Win32 refuses.
    bool Create(int width, int height);
    void Release();

    bool IsValid() const { return m_objects.dc != nullptr; }
    // The memory DC to draw into (NULL when not created).
    HDC GetDC() const { return m_objects.dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Finishes pending drawing (GdiFlush) and returns the token for the
    // record; 0 when not created.
    uint32_t Token() const;

  private:
    detail::SurfaceObjects m_objects;
    uint32_t m_token = 0;
    int m_width = 0;
    int m_height = 0;
};

class SharedSurfaceView {
  public:
    SharedSurfaceView() = default;
    ~SharedSurfaceView();
    SharedSurfaceView(const SharedSurfaceView&) = delete;
    SharedSurfaceView& operator=(const SharedSurfaceView&) = delete;

    // Opens the surface of a token as a memory DC of this process. False
    // for 0, an unknown or released token, a mapping that is no surface,
    // or when already open.
    bool Open(uint32_t token);
    void Release();

    bool IsValid() const { return m_objects.dc != nullptr; }
    HDC GetDC() const { return m_objects.dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

  private:
    detail::SurfaceObjects m_objects;
    int m_width = 0;
    int m_height = 0;
};

} // namespace ce
