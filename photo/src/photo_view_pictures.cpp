// PhotoView: the thumbnail requests and answers, the pages, full screen,
// the slide show and delete.
#include "photo_view.h"

#include "photo_answers.h"
#include "photo_browse.h"

#include "storage/storage_helpers.h"

#include "common/message_codes.h"
#include "common/payload_reader.h"

#include <ce/debug.h>

namespace photo {

namespace to_controller = ipc::copydata_to_controller;
namespace copydata = ipc::copydata_to_gui;

namespace {

constexpr uint32_t kArrowTimerMs = 500;

CUL2DListItemPicture* Cell(CUL2DListItem* item) {
    return item != nullptr ? item->GetPicture(0) : nullptr;
}

bool HasThumbnail(const CUL2DListItem& item) {
    const CUL2DListItemPicture* cell = item.GetPicture(0);
    return cell != nullptr && cell->pSurface != nullptr;
}

} // namespace

void PhotoView::ReleaseThumbnails() {
    for (int i = 0; i < m_shown.GetCount(); ++i) {
        CUL2DListItemPicture* cell = Cell(m_shown.GetItem(i));
        if (cell != nullptr && cell->pSurface != nullptr)
            m_actions.ReleaseThumbnail(*cell);
    }
}

// One chain at a time: while a request is out, its answer carries the
// chain on to whatever page is shown by then.
void PhotoView::StartThumbnailRequests() {
    m_requestsRunning = true;
    if (!m_requestOut)
        RequestStep();
}

void PhotoView::RequestStep() {
    for (int i = m_topIndex; i < m_topIndex + kThumbnailsPerPage; ++i) {
        if (i >= m_shown.GetCount())
            break;
        NKDbgPrintfW(L"\n\n\n iIndex %d", i);
        NKDbgPrintfW(L"\n\n\n iTopInex %d", m_topIndex);
        const CUL2DListItem& item = *m_shown.GetItem(i);
        if (item.nItemType != kListItemFile || HasThumbnail(item))
            continue;
        const std::wstring path = static_cast<LPCWSTR>(item.strPath);
        NKDbgPrintfW(
            L"\n\n\n\n\n ------------------------------> toi day sendToControllerWithData %s",
            path.c_str());
        m_requestOut = true;
        m_requestPath = path;
        if (!m_actions.RequestThumbnail(++m_requestNumber, path))
            m_requestOut = m_requestsRunning = false;
        return;
    }
    m_requestsRunning = false;
}

void PhotoView::OnThumbnailRequestSent(uint32_t number, bool delivered) {
    if (delivered || !m_requestOut || number != m_requestNumber)
        return;
    // No controller took it: no answer will carry the chain on.
    NKDbgPrintfW(L"\nPHOTO___ thumbnail request not delivered: %s", m_requestPath.c_str());
    m_requestOut = m_requestsRunning = false;
}

void PhotoView::OnThumbnailNotice(const void* data, uint32_t cbData) {
    m_predrawCell = -1;
    if (!ipc::DecodePath(data, cbData, m_noticePath))
        return;
    NKDbgPrintfW(L"\nGUI receive message PHOTO_PREDRAW_THUMPNAILLIST_ITEM: %s",
                 m_noticePath.c_str());
    for (int cell = 0; cell < kThumbnailsPerPage; ++cell) {
        const CUL2DListItem* item = m_shown.GetItem(m_topIndex + cell);
        if (item != nullptr && m_noticePath == static_cast<LPCWSTR>(item->strPath))
            m_predrawCell = cell;
    }
}

void PhotoView::OnThumbnail(const void* data, uint32_t cbData) {
    bool stored = true;
    // An answer for a picture no longer on the page, or for a cell that has
    // its thumbnail already, is dropped: nothing is drawn over a surface.
    if (m_predrawCell != -1) {
        CUL2DListItemPicture* cell = Cell(m_shown.GetItem(m_topIndex + m_predrawCell));
        if (cell != nullptr && cell->pSurface == nullptr)
            stored = m_actions.StoreThumbnail(*cell, ThumbnailAnswerToken(data, cbData));
    }
    m_predrawCell = -1;
    Redraw(PhotoRedraw::Window);
    // Only the answer to the request that is out carries the chain on.
    if (!m_requestOut || m_noticePath != m_requestPath)
        return;
    m_requestOut = false;
    if (stored)
        RequestStep();
    else
        m_requestsRunning = false;
}

void PhotoView::TurnPage(bool next) {
    if (m_mode != PhotoMode::Thumbnails)
        return;
    const int top = m_topIndex + (next ? kThumbnailsPerPage : -kThumbnailsPerPage);
    if (top < 0 || top >= m_shown.GetCount())
        return;
    m_topIndex = m_screen.listTop = top;
    SetPageCounter();
    SetPageButtons();
    Redraw(PhotoRedraw::Window);
    ReleaseThumbnails();
    StartThumbnailRequests();
}

void PhotoView::OnListPageChange(uintptr_t top) {
    m_topIndex = static_cast<int>(top);
    m_screen.listTop = m_topIndex;
}

void PhotoView::OnFileTap(uintptr_t index) {
    const int entry = static_cast<int>(index);
    m_screen.buttons[kButtonDelete].disabled = false;
    NKDbgPrintfW(L"\nMoi set page:%d", entry);
    if (m_mode == PhotoMode::Thumbnails) {
        if (entry == m_current) {
            m_fullScreenFromList = true;
            RequestPicture();
        } else {
            m_current = entry;
        }
    }
    SetSlideAndDeleteButtons();
    SelectEntry(entry);
    Redraw(PhotoRedraw::Window);
}

void PhotoView::RequestPicture() {
    if (m_pictureRequestOut || !EntryIsFile(m_current))
        return;
    const CString path = m_shown.GetItem(m_current)->strPath;
    m_screen.texts[kTextFileName].text = static_cast<LPCWSTR>(GetFileName(path));
    m_pictureRequestOut = m_pictureWanted = true;
    if (!m_actions.RequestPicture(static_cast<LPCWSTR>(path)))
        m_pictureRequestOut = m_pictureWanted = false;
}

void PhotoView::OnPictureRequestDone() {
    m_pictureRequestOut = false;
}

void PhotoView::OnPicture(const void* data, uint32_t cbData) {
    if (!m_pictureWanted) {
        NKDbgPrintfW(L"\nPHOTO___ picture answer dropped: none is wanted");
        return;
    }
    m_pictureWanted = false;
    m_actions.CopyPicture(PictureAnswerToken(data, cbData));
    NKDbgPrintfW(L"\n\n Gia tri m_bActivateFullScreenUsingList: %d    m_bIsFullScreen:%d",
                 m_fullScreenFromList ? 1 : 0, m_fullScreen ? 1 : 0);
    bool arrows = !m_slideShow;
    if (m_fullScreenFromList) {
        m_fullScreenFromList = false;
        arrows = true;
    }
    for (int button : {kButtonPreviousPicture, kButtonNextPicture}) {
        m_screen.buttons[button].visible = arrows;
        m_screen.buttons[button].pressed = false;
    }
    m_fullScreen = m_screen.fullScreen = true;
    m_topAtFullScreen = m_topIndex;
    m_screen.texts[kTextFileName].visible = m_live.bPhotoFileName == 1;
    m_screen.frozen = true;
    Redraw(PhotoRedraw::Window);
    m_pictureRequestOut = false;
}

bool PhotoView::InArrowBand(int y) const {
    return y > kArrowBandTop && y <= kArrowBandBottom && !m_slideShow;
}

void PhotoView::OnFrozenPress(int x, int y) {
    // Only a picture shown full screen has arrows; the loading picture has none.
    if (!m_fullScreen || !InArrowBand(y))
        return;
    for (int button : {kButtonPreviousPicture, kButtonNextPicture}) {
        const bool previous = button == kButtonPreviousPicture;
        const int left = previous ? kPreviousArrowLeft : kNextArrowLeft;
        const int right = previous ? kPreviousArrowRight : kNextArrowRight;
        if (x >= left && x <= right && m_screen.buttons[button].visible) {
            m_screen.buttons[button].pressed = true;
            Redraw(PhotoRedraw::Arrow, button);
        }
    }
}

void PhotoView::OnFrozenTap(int x, int y) {
    if (!m_fullScreen)
        return;
    if (InArrowBand(y)) {
        if (x >= kPreviousArrowLeft && x <= kPreviousArrowRight) {
            m_screen.buttons[kButtonPreviousPicture].pressed = false;
            Redraw(PhotoRedraw::Arrow, kButtonPreviousPicture);
            m_actions.StartTimer(kTimerPreviousPicture, kArrowTimerMs);
            return;
        }
        if (x >= kNextArrowLeft && x <= kNextArrowRight) {
            m_screen.buttons[kButtonNextPicture].pressed = false;
            Redraw(PhotoRedraw::Arrow, kButtonNextPicture);
            m_actions.StartTimer(kTimerNextPicture, kArrowTimerMs);
            return;
        }
    }
    if (!m_screen.loading)
        LeaveFullScreen();
}

void PhotoView::LeaveFullScreen() {
    m_fullScreen = m_screen.fullScreen = false;
    m_slideShow = false;
    m_pictureWanted = false;
    m_actions.KillTimer(kTimerSlideShow);
    m_screen.frozen = m_screen.loading;
    if (m_mode == PhotoMode::Thumbnails) {
        SelectEntry(m_current);
        m_topIndex = m_screen.listTop;
        SetPageCounter();
        SetPageButtons();
        SetSlideAndDeleteButtons();
        if (m_current < m_topAtFullScreen || m_current >= m_topAtFullScreen + kThumbnailsPerPage) {
            ReleaseThumbnails();
            StartThumbnailRequests();
        }
    }
    for (int button : {kButtonPreviousPicture, kButtonNextPicture}) {
        m_screen.buttons[button].visible = false;
        m_screen.buttons[button].pressed = false;
    }
    m_screen.texts[kTextFileName].visible = false;
    m_actions.KillTimer(kTimerNextPicture);
    m_actions.KillTimer(kTimerPreviousPicture);
    Redraw(PhotoRedraw::Window);
}

void PhotoView::ShowNextPicture() {
    const int next = NextPictureIndex(m_shown, m_current);
    if (next < 0)
        return;
    m_current = next;
    RequestPicture();
}

void PhotoView::ShowPreviousPicture() {
    const int previous = PreviousPictureIndex(m_shown, m_current);
    if (previous < 0)
        return;
    m_current = previous;
    RequestPicture();
}

void PhotoView::StartSlideShow() {
    // A folder as the current entry has no picture to show (the button is
    // disabled then).
    if (m_current < 0 || !EntryIsFile(m_current))
        return;
    m_slideShow = true;
    RequestPicture();
    m_actions.StartTimer(kTimerSlideShow, static_cast<uint32_t>(m_live.nSlideTime));
}

void PhotoView::DeleteSelected() {
    const int selected = SelectedIndex();
    if (!EntryIsFile(selected)) {
        ReturnToPreviousMode();
        return;
    }
    CUL2DListItem& entry = *m_shown.GetItem(selected);
    const CString path = entry.strPath;
    m_actions.SendPath(to_controller::CONTROLLER_PHOTO_DELETE, static_cast<LPCWSTR>(path));
    // The controller answers nothing; a file still there was not deleted
    // (a locked card, a refused path), and its entry stays.
    if (m_actions.FileExists(static_cast<LPCWSTR>(path))) {
        NKDbgPrintfW(L"\nPHOTO___ %s was not deleted", static_cast<LPCWSTR>(path));
        ReturnToPreviousMode();
        return;
    }
    if (CUL2DListItemPicture* cell = Cell(&entry); cell != nullptr && cell->pSurface != nullptr)
        m_actions.ReleaseThumbnail(*cell);
    if (m_shown.GetCount() == 1) {
        const CString folder = GetParentPath(path);
        for (int i = m_saved.GetCount() - 1; i >= 0; --i) {
            if (m_saved.GetItem(i)->strPath == folder)
                m_saved.RemoveItem(i);
        }
    }
    m_shown.RemoveItem(selected);
    if (m_shown.GetCount() == 0) {
        // The folder is gone from the map too: back to the folders.
        ReplaceShownList(m_saved);
        SelectEntry(0);
        EnterListMode(true);
        return;
    }
    const bool wasLast = selected == m_shown.GetCount();
    if (wasLast)
        --m_current;
    SelectEntry(wasLast ? selected - 1 : selected);
    ReturnToPreviousMode();
    StartThumbnailRequests();
    SetPageCounter();
}

} // namespace photo
