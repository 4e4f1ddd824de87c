#include "ui/window.h"

#include "ui/drawing_changes.h"
#include "ui/image_table.h"
#include "ui/main_window_post.h"
#include "ui/mem_dc.h"
#include "ui/paint_timing.h"

#include <ce/debug.h>
#include <ce/thread_priority.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CUL2DWindow, CWnd)

BEGIN_MESSAGE_MAP(CUL2DWindow, CWnd)
ON_WM_PAINT()
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
END_MESSAGE_MAP()

CUL2DWindow::CUL2DWindow() = default;

CUL2DWindow::~CUL2DWindow() {
    // The fades and the slide effect draw on this window; they end before
    // it does.
    m_slideEffect.Stop(false);
    for (CUL2DButton& button : m_buttonArray)
        button.StopAnimation(false);
    DestroyWindow();
}

bool CUL2DWindow::Create(CWnd* parent, int x, int y, int w, int h, UINT id) {
    m_rcWindow = RECT{x, y, x + w, y + h};
    return CWnd::Create(nullptr, L"ViewWindow", WS_VISIBLE, m_rcWindow, parent, id) != FALSE;
}

void CUL2DWindow::BringToTop() {
    if (m_hWnd)
        SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

int CUL2DWindow::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_bFreeze = false;
    m_bLayerKept = false;
    if (!m_list.GetHostWindow())
        m_list.SetHostWindow(this);
    if (!m_list.GetImageTable())
        m_list.SetImageTable(m_pImageTable);
    // The UI thread draws ahead of the program's other threads.
    if (!ce::SetThreadPriority(GetCurrentThread(), ce::kPriorityHighest))
        NKDbgPrintfW(L"CUL2DWindow: SetThreadPriority failed (%lu)\r\n", GetLastError());
    return 0;
}

bool CUL2DWindow::IsButton(int i) const {
    return i >= 0 && i < std::min(m_nButtonCount, kWindowButtons);
}
bool CUL2DWindow::IsText(int i) const {
    return i >= 0 && i < std::min(m_nTextCount, kWindowTexts);
}
bool CUL2DWindow::IsImageItem(int i) const {
    return i >= 0 && i < std::min(m_nImageCount, kWindowImageItems);
}
bool CUL2DWindow::IsRowItem(int i) const {
    return i >= 0 && i < std::min(m_nRowImageCount, kWindowRowItems);
}

void CUL2DWindow::Notify(UINT id, WPARAM wParam, LPARAM lParam) const {
    if (id != kNoNotification)
        PostToMainWindow(id, wParam, lParam);
}

void CUL2DWindow::Redraw(const std::function<void(CDC*)>& draw) {
    if (m_bEffectRunning || m_bFreeze)
        return;
    DrawOnScreen(draw);
}

void CUL2DWindow::DrawOnScreen(const std::function<void(CDC*)>& draw) {
    if (!m_hWnd)
        return;
    CUL2DDrawLockScope lock(m_drawLock);
    CClientDC dc(this);
    if (dc.GetSafeHdc())
        draw(&dc);
}

// Painting

void CUL2DWindow::OnPaint() {
    CPaintDC paint(this);
    const bool frozen = m_bFreeze;
    {
        CUL2DDrawLockScope lock(m_drawLock);
        CUL2DPaintTiming timing;
        if (timing.AsksForChange())
            MarkDrawingChanged();
        CDC* composed = ComposeForPaint(&paint);
        if (!composed)
            return;
        paint.BitBlt(0, 0, Width(), Height(), composed, 0, 0, SRCCOPY);
    }
    if (!frozen && m_bPostPaintCallback && m_pfnPostPaint)
        m_pfnPostPaint(m_hWnd);
}

CDC* CUL2DWindow::ComposeForPaint(CDC* reference) {
    const bool sameSize =
        m_layer.IsValid() && m_layer.Width() == Width() && m_layer.Height() == Height();
    if (!m_layer.Fit(reference, Width(), Height())) {
        m_bLayerKept = false;
        return nullptr;
    }
    // Read before composing: a change made meanwhile on another thread
    // leaves the generation ahead of the one kept, for the next paint.
    const uint32_t generation = DrawingGeneration();
    const ComposeInputs inputs = CurrentInputs();
    const bool listShown = ShowsOwnList();
    if (listShown)
        m_list.CopyDrawState(&m_listStateNow);
    RECT composed[2];
    int composedCount = 0;
    const bool whole = !sameSize || !m_bLayerKept || generation != m_layerGeneration ||
                       !(inputs == m_layerInputs) || !KeptCompositionHolds(inputs);
    if (whole) {
        ComposeLayer(&m_layer, nullptr);
    } else {
        // What the last callback drew goes first, from the pixels kept
        // under it.
        if (m_bCallbackInLayer)
            CopyArea(&m_layer, &m_underCallback, m_callbackDrawn);
        RECT areas[2];
        const int count = UnmarkedAreas(areas);
        for (int i = 0; i < count; ++i)
            composed[composedCount++] = ComposeLayer(&m_layer, &areas[i]);
    }
    m_bCallbackInLayer = false;
    m_bLayerKept = true;
    m_layerGeneration = generation;
    m_layerInputs = inputs;
    // A list whose state moved while it was drawn (its draw tidies some of
    // it; another thread may scroll it) is drawn again at the next paint.
    m_bListStateKept = false;
    if (listShown) {
        m_list.CopyDrawState(&m_listState);
        m_bListStateKept = m_listState == m_listStateNow;
    }
    if (m_bDrawCallback && m_pfnDraw)
        DrawCallbackIntoLayer(reference, whole, composed, composedCount);
    return &m_layer;
}

void CUL2DWindow::CopyArea(CDC* to, CDC* from, const RECT& area) {
    const RECT window = {0, 0, Width(), Height()};
    RECT part;
    if (::IntersectRect(&part, &area, &window))
        to->BitBlt(part.left, part.top, part.right - part.left, part.bottom - part.top, from,
                   part.left, part.top, SRCCOPY);
}

void CUL2DWindow::DrawCallbackIntoLayer(CDC* reference, bool whole, const RECT* composed,
                                        int count) {
    const RECT window = {0, 0, Width(), Height()};
    const bool sameSize = m_underCallback.IsValid() && m_underCallback.Width() == Width() &&
                          m_underCallback.Height() == Height();
    const bool keeping = m_underCallback.Fit(reference, Width(), Height()) != FALSE;
    if (!keeping || !sameSize)
        m_callbackReach = RECT{};
    // The composition's pixels where the callback may draw, kept for the
    // next paint to put back.
    if (keeping && whole) {
        CopyArea(&m_underCallback, &m_layer, m_callbackReach);
    } else if (keeping) {
        for (int i = 0; i < count; ++i) {
            RECT part;
            if (::IntersectRect(&part, &composed[i], &m_callbackReach))
                CopyArea(&m_underCallback, &m_layer, part);
        }
    }
    // The callback draws what the program holds apart from the elements,
    // anew at every paint; the layer's bounds say where it drew. Without
    // them it may have drawn anywhere.
    const HDC hdc = m_layer.GetSafeHdc();
    const int saved = ::SaveDC(hdc);
    const bool counting = ::SetBoundsRect(hdc, nullptr, DCB_ENABLE | DCB_RESET) != 0;
    m_pfnDraw(&m_layer);
    if (saved)
        ::RestoreDC(hdc, saved);
    RECT drawn = {};
    const UINT bounds = counting ? ::GetBoundsRect(hdc, &drawn, DCB_RESET) : 0;
    if (counting)
        ::SetBoundsRect(hdc, nullptr, DCB_DISABLE);
    // DCB_SET: the bounds hold what was drawn; DCB_RESET alone: nothing.
    if (!saved || bounds == 0)
        m_callbackDrawn = window;
    else if ((bounds & DCB_SET) != DCB_SET || !::IntersectRect(&m_callbackDrawn, &drawn, &window))
        m_callbackDrawn = RECT{};
    m_bCallbackInLayer = true;
    // Where the callback drew beyond the pixels kept under it, the next
    // paint composes everything again and keeps them from then on.
    RECT reach;
    ::UnionRect(&reach, &m_callbackReach, &m_callbackDrawn);
    if (!keeping || !::EqualRect(&reach, &m_callbackReach)) {
        m_callbackReach = reach;
        m_bLayerKept = false;
    }
}

bool CUL2DWindow::ComposeInputs::operator==(const ComposeInputs& o) const {
    return freeze == o.freeze && freezeColour == o.freezeColour && background == o.background &&
           backgroundColour == o.backgroundColour &&
           backgroundTransparent == o.backgroundTransparent && backgroundKey == o.backgroundKey &&
           buttons == o.buttons && texts == o.texts && images == o.images &&
           rowItems == o.rowItems && table == o.table && tableLoaded == o.tableLoaded &&
           tableTransparent == o.tableTransparent && tableKey == o.tableKey &&
           tableBitmaps == o.tableBitmaps && seekBar == o.seekBar && panel == o.panel &&
           list == o.list && listTable == o.listTable && listTableBitmaps == o.listTableBitmaps;
}

CUL2DWindow::ComposeInputs CUL2DWindow::CurrentInputs() const {
    ComposeInputs in = {};
    in.freeze = m_bFreeze;
    in.freezeColour = m_crFreeze;
    in.background = m_nBackgroundImage;
    in.backgroundColour = m_crBackground;
    in.backgroundTransparent = m_bBackgroundTransparent;
    in.backgroundKey = m_crBackgroundKey;
    in.buttons = m_nButtonCount;
    in.texts = m_nTextCount;
    in.images = m_nImageCount;
    in.rowItems = m_nRowImageCount;
    in.table = m_pImageTable;
    if (m_pImageTable) {
        in.tableLoaded = m_pImageTable->IsLoaded();
        in.tableTransparent = m_pImageTable->IsTransparent();
        in.tableKey = m_pImageTable->GetKey();
        in.tableBitmaps = m_pImageTable->BitmapsSignature();
    }
    in.seekBar = m_pSeekBar;
    in.panel = m_pPanel;
    in.list = m_pList;
    CUL2DImageTable* listTable = m_list.GetImageTable();
    if (listTable && listTable != m_pImageTable) {
        in.listTable = listTable;
        in.listTableBitmaps = listTable->BitmapsSignature();
    }
    return in;
}

bool CUL2DWindow::KeptCompositionHolds(const ComposeInputs& inputs) const {
    // Composite elements other than the window's own do not mark their
    // changes.
    if ((inputs.seekBar && inputs.seekBar != &m_seekBar) ||
        (inputs.panel && inputs.panel != &m_panel) || (inputs.list && inputs.list != &m_list))
        return false;
    // A composition ends every running cross-fade on its last frame.
    for (int i = 0; i < std::min(m_nButtonCount, kWindowButtons); ++i) {
        if (m_buttonArray[i].IsAnimating())
            return false;
    }
    return true;
}

RECT CUL2DWindow::OwnPanelArea() const {
    const RECT outer = m_panel.GetOuterRect();
    const RECT inner = m_panel.GetInnerRect();
    RECT both;
    if (!::UnionRect(&both, &outer, &inner))
        both = RECT{};
    return both;
}

int CUL2DWindow::UnmarkedAreas(RECT (&areas)[2]) {
    // Frozen under a fill, no element shows.
    if (m_bFreeze && m_crFreeze != kFreezeShowsScreen)
        return 0;
    int count = 0;
    const bool listChanged =
        !m_bListStateKept || m_list.DrawsProgramSurfaces() || m_listStateNow != m_listState;
    if (ShowsOwnList() && listChanged)
        areas[count++] = RECT{m_list.GetX(), m_list.GetY(), m_list.GetX() + m_list.GetWidth(),
                              m_list.GetY() + m_list.GetHeight()};
    // Only in surface mode does the panel draw what the program changes in
    // place.
    if (m_pPanel && m_pPanel->IsShown() && m_panel.GetMode() == kPanelSurface) {
        areas[count++] = OwnPanelArea();
    }
    return count;
}

RECT CUL2DWindow::ComposeLayer(CDC* dc, const RECT* clip) {
    // Marks of this thread while composing come from drawing, not from
    // changes.
    CUL2DUncountedChanges composing;
    const HDC hdc = dc->GetSafeHdc();
    // Every composition starts from the state the DC was made with, so a
    // part composed again matches the whole composed afresh.
    const int saved = ::SaveDC(hdc);
    if (clip &&
        (::IsRectEmpty(clip) || !saved ||
         ::IntersectClipRect(hdc, clip->left, clip->top, clip->right, clip->bottom) == ERROR)) {
        if (saved)
            ::RestoreDC(hdc, saved);
        // An area that cannot be clipped to is composed with all the rest.
        return ::IsRectEmpty(clip) ? RECT{} : ComposeLayer(dc, nullptr);
    }
    // What the last paint left must not show where nothing is drawn: there
    // a surface holds black when it is new.
    if (!ComposeCoversWindow())
        dc->FillSolidRect(0, 0, Width(), Height(), RGB(0, 0, 0));
    if (!m_bFreeze || m_crFreeze == kFreezeShowsScreen)
        ComposeElements(dc);
    else
        dc->FillSolidRect(0, 0, Width(), Height(), m_crFreeze);
    if (saved)
        ::RestoreDC(hdc, saved);
    return clip ? *clip : RECT{0, 0, Width(), Height()};
}

bool CUL2DWindow::ComposeCoversWindow() {
    if (m_bFreeze && m_crFreeze != kFreezeShowsScreen)
        return true;
    if (m_nBackgroundImage == kNoImage)
        return true;
    return !m_bBackgroundTransparent && m_pImageTable &&
           m_pImageTable->Covers(m_nBackgroundImage, Width(), Height());
}

void CUL2DWindow::ComposeScreen(CDC* surface) {
    ComposeLayer(surface, nullptr);
    if (m_bDrawCallback && m_pfnDraw)
        m_pfnDraw(surface);
}

void CUL2DWindow::ComposeElements(CDC* dc) {
    // The window's own list draws every pixel of its rectangle, so the
    // background under it is left out; drawn straight into the
    // composition, it needs no surface of its own.
    const bool ownList = ShowsOwnList();
    const RECT listRect = m_list.WindowRect();
    if (ownList)
        DrawWindowBackgroundAround(dc, listRect);
    else
        DrawWindowBackground(dc);
    if (m_pSeekBar && m_pSeekBar->IsShown())
        m_pSeekBar->DrawOnWindow(dc);
    if (ownList) {
        if (!m_list.ComposeInto(dc)) {
            DrawBackgroundPart(dc, listRect.left, listRect.top, m_list.GetWidth(),
                               m_list.GetHeight());
            m_list.DrawOnWindow(dc);
        }
    } else if (m_pList && m_pList->IsShown()) {
        m_pList->DrawOnWindow(dc);
    }
    if (m_pPanel && m_pPanel->IsShown())
        m_pPanel->DrawOnWindow(dc);
    DrawButtons(dc);
    DrawTexts(dc);
    DrawImageItems(dc);
    DrawRowItems(dc);
}

void CUL2DWindow::DrawWindowBackground(CDC* dc) {
    if (m_nBackgroundImage == kNoImage) {
        dc->FillSolidRect(0, 0, Width(), Height(), m_crBackground);
        return;
    }
    if (!m_pImageTable)
        return;
    if (m_bBackgroundTransparent)
        m_pImageTable->SetTransparent(TRUE, m_crBackgroundKey);
    m_pImageTable->Draw(dc, m_nBackgroundImage, 0, 0);
    if (m_bBackgroundTransparent)
        m_pImageTable->SetTransparent(FALSE, 0);
}

void CUL2DWindow::DrawWindowBackgroundAround(CDC* dc, const RECT& hole) {
    // A keyed background leaves what lies under it showing: drawn whole.
    const RECT window = {0, 0, Width(), Height()};
    RECT inner;
    if ((m_nBackgroundImage != kNoImage && m_bBackgroundTransparent) ||
        !::IntersectRect(&inner, &hole, &window)) {
        DrawWindowBackground(dc);
        return;
    }
    // The bands above and below the hole, then left and right of it.
    const RECT bands[] = {{0, 0, window.right, inner.top},
                          {0, inner.bottom, window.right, window.bottom},
                          {0, inner.top, inner.left, inner.bottom},
                          {inner.right, inner.top, window.right, inner.bottom}};
    for (const RECT& band : bands) {
        if (!::IsRectEmpty(&band))
            DrawBackgroundPart(dc, band.left, band.top, band.right - band.left,
                               band.bottom - band.top);
    }
}

void CUL2DWindow::DrawAll(CDC* dc) {
    if (m_bSnapshotBackground && m_pSnapshotDC)
        dc->BitBlt(0, 0, Width(), Height(), m_pSnapshotDC, m_nSnapshotX, m_nSnapshotY, SRCCOPY);
    else if (m_bSolidBackground)
        dc->FillSolidRect(0, 0, Width(), Height(), m_crSolid);
    else
        DrawWindowBackground(dc);
    if (m_pPanel && m_pPanel->IsShown())
        m_pPanel->DrawOnWindow(dc);
    DrawButtons(dc);
    if (m_pSeekBar && m_pSeekBar->IsShown())
        m_pSeekBar->DrawOnWindow(dc);
    if (m_pList && m_pList->IsShown())
        m_pList->DrawOnWindow(dc);
    DrawImageItems(dc);
    DrawRowItems(dc);
    DrawTexts(dc);
    if (m_bDrawCallback && m_pfnDraw)
        m_pfnDraw(dc);
}

void CUL2DWindow::DrawBackgroundPart(CDC* dc, int x, int y, int w, int h) {
    if (m_nBackgroundImage == kNoImage)
        dc->FillSolidRect(x, y, w, h, m_crBackground);
    else if (m_pImageTable)
        m_pImageTable->DrawPartEx(dc, m_nBackgroundImage, x, y, w, h, x, y, SRCCOPY);
}

void CUL2DWindow::DrawBackgroundUnderText(CDC* dc, const CUL2DText& text) {
    const int x = text.GetX(), y = text.GetY(), w = text.GetWidth(), h = text.GetHeight();
    if (m_bSnapshotBackground && m_pSnapshotDC)
        dc->BitBlt(x, y, w, h, m_pSnapshotDC, x, y, SRCCOPY);
    else if (m_bSolidBackground)
        dc->FillSolidRect(x, y, w, h, m_crSolid);
    else
        DrawBackgroundPart(dc, x, y, w, h);
}

void CUL2DWindow::RepaintBackground(int x, int y, int w, int h) {
    Redraw([&](CDC* dc) { DrawBackgroundPart(dc, x, y, w, h); });
}

void CUL2DWindow::RedrawSeekBar() {
    if (m_pSeekBar && m_pSeekBar->IsShown())
        DrawOnScreen([&](CDC* dc) { m_pSeekBar->DrawOnWindow(dc); });
}

void CUL2DWindow::RedrawSeekBarOver(int image, const RECT& area) {
    if (m_bEffectRunning)
        return;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    DrawOnScreen([&](CDC* dc) {
        CUL2DMemDC surface;
        if (!surface.Create(dc, width, height))
            return;
        if (m_pImageTable)
            m_pImageTable->DrawPartEx(&surface, image, 0, 0, width, height, area.left, area.top,
                                      SRCCOPY);
        m_seekBar.DrawAt(&surface, area.left - m_seekBar.GetX(), area.top - m_seekBar.GetY(), true);
        dc->BitBlt(area.left, area.top, width, height, &surface, 0, 0, SRCCOPY);
    });
}

void CUL2DWindow::RedrawList() {
    if (!m_pList || !m_pList->IsShown() || m_bFreeze)
        return;
    if (!ShowsOwnList()) {
        DrawOnScreen([&](CDC* dc) { m_pList->DrawOnWindow(dc); });
        return;
    }
    const RECT area = m_list.WindowRect();
    DrawOnScreen(
        [&](CDC* dc) { m_list.Redraw(dc, [&](CDC* surface) { DrawOverList(surface, area); }); });
}

namespace {

// Whether the element's rectangle meets `area`.
bool Reaches(const CUL2DElement& element, const RECT& area) {
    const RECT rect = {element.GetX(), element.GetY(), element.GetX() + element.GetWidth(),
                       element.GetY() + element.GetHeight()};
    RECT common;
    return ::IntersectRect(&common, &rect, &area) != FALSE;
}

} // namespace

void CUL2DWindow::DrawOverList(CDC* dc, const RECT& area) {
    if (::IsRectEmpty(&area))
        return;
    const HDC hdc = dc->GetSafeHdc();
    const int saved = ::SaveDC(hdc);
    if (!saved)
        return;
    // Unclipped, an element drawn whole over itself is still right.
    ::IntersectClipRect(hdc, area.left, area.top, area.right, area.bottom);
    if (m_pPanel && m_pPanel->IsShown()) {
        const RECT panel = OwnPanelArea();
        RECT common;
        // Another panel's rectangle is not known here: drawn clipped.
        if (m_pPanel != &m_panel || ::IntersectRect(&common, &panel, &area))
            m_pPanel->DrawOnWindow(dc);
    }
    for (int i = 0; i < std::min(m_nButtonCount, kWindowButtons); ++i) {
        if (Reaches(m_buttonArray[i], area))
            DrawButton(dc, i);
    }
    for (int i = 0; i < std::min(m_nTextCount, kWindowTexts); ++i) {
        if (Reaches(m_textArray[i], area))
            m_textArray[i].Draw(dc, false);
    }
    for (int i = 0; i < std::min(m_nImageCount, kWindowImageItems); ++i) {
        if (Reaches(m_imageArray[i], area))
            m_imageArray[i].Draw(dc, m_pImageTable);
    }
    for (int i = 0; i < std::min(m_nRowImageCount, kWindowRowItems); ++i) {
        if (Reaches(RowItem(i), area))
            RowItem(i).Draw(dc, m_pImageTable);
    }
    ::RestoreDC(hdc, saved);
}

void CUL2DWindow::RedrawPanel() {
    if (m_pPanel && m_pPanel->IsShown() && !m_bFreeze)
        DrawOnScreen([&](CDC* dc) { m_pPanel->DrawOnWindow(dc); });
}
