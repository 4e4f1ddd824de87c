#include "ui/tinted_snapshot.h"

#include "ui/draw_lock.h"
#include "ui/tint_table.h"
#include "ui/window.h"

namespace {

COLORREF g_tintTable[kTintEntries];

// A bitmap selected into a memory DC of its own for one scope.
class CSelectedBitmap {
  public:
    CSelectedBitmap(HDC reference, HBITMAP bitmap) : m_dc(CreateCompatibleDC(reference)) {
        if (m_dc)
            m_old = SelectObject(m_dc, bitmap);
    }
    ~CSelectedBitmap() {
        if (m_old)
            SelectObject(m_dc, m_old);
        if (m_dc)
            DeleteDC(m_dc);
    }
    CSelectedBitmap(const CSelectedBitmap&) = delete;
    CSelectedBitmap& operator=(const CSelectedBitmap&) = delete;
    bool IsValid() const { return m_old != nullptr; }
    HDC DC() const { return m_dc; }

  private:
    HDC m_dc;
    HGDIOBJ m_old = nullptr;
};

} // namespace

void BuildTintTable(COLORREF a, COLORREF b) {
    FillTintTable(a, b, g_tintTable);
}

HBITMAP TintBitmap(HBITMAP source, double percent) {
    BITMAP shape;
    if (!source || GetObjectW(source, sizeof shape, &shape) == 0 || shape.bmWidth <= 0 ||
        shape.bmHeight <= 0)
        return nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = shape.bmWidth;
    info.bmiHeader.biHeight = shape.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    if (!screen)
        return nullptr;
    void* bits = nullptr;
    HBITMAP tinted = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const bool copied = tinted && GetDIBits(screen, source, 0, shape.bmHeight, bits, &info,
                                            DIB_RGB_COLORS) == shape.bmHeight;
    ReleaseDC(nullptr, screen);
    if (!copied) {
        if (tinted)
            DeleteObject(tinted);
        return nullptr;
    }
    TintPixels32(static_cast<uint8_t*>(bits),
                 static_cast<size_t>(shape.bmWidth) * static_cast<size_t>(shape.bmHeight),
                 g_tintTable, TintStrength(percent));
    return tinted;
}

bool TintedSnapshot(CDC* dc, COLORREF a, COLORREF b, double percent, CUL2DWindow* target) {
    if (!dc || !dc->GetSafeHdc() || !target || !target->GetSafeHwnd())
        return false;
    BuildTintTable(a, b);
    HBITMAP snapshot = CreateCompatibleBitmap(dc->GetSafeHdc(), kSnapshotWidth, kSnapshotHeight);
    if (!snapshot)
        return false;
    bool taken = false;
    {
        CSelectedBitmap copy(dc->GetSafeHdc(), snapshot);
        taken = copy.IsValid() && BitBlt(copy.DC(), 0, 0, kSnapshotWidth, kSnapshotHeight,
                                         dc->GetSafeHdc(), 0, 0, SRCCOPY);
    }
    HBITMAP tinted = taken ? TintBitmap(snapshot, percent) : nullptr;
    DeleteObject(snapshot);
    if (!tinted)
        return false;
    bool shown = false;
    {
        CUL2DDrawLockScope lock(target->DrawLock());
        CClientDC screen(target);
        CSelectedBitmap picture(screen.GetSafeHdc(), tinted);
        const RECT& where = target->m_rcWindow;
        shown = picture.IsValid() &&
                BitBlt(screen.GetSafeHdc(), 0, 0, where.right - where.left,
                       where.bottom - where.top, picture.DC(), where.left, where.top, SRCCOPY);
    }
    DeleteObject(tinted);
    return shown;
}
