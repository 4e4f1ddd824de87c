// What the photo viewer's logic asks of its surroundings: the controller,
// the frame's timers, the storages, the scan and request threads, the
// thumbnail and full-screen picture surfaces, and the window that shows
// the screen model.
#pragma once

#include "ui/item_list.h"

#include <afxwin.h>

#include <cstdint>
#include <string>

namespace photo {

struct PhotoScreen;

// What a redraw covers; the index names the button, text or image item.
enum class PhotoRedraw {
    Button,
    Item,
    Clock,  // text 0 over the list-mode background's part under it
    Arrow,  // a full-screen arrow, drawn on the screen as the model says
    Window, // invalidated and updated
};

class PhotoActions {
  public:
    virtual ~PhotoActions() = default;

    // "GUI_TO_CONTROLLER_MSG" with the code and value, posted or sent (the
    // send returns once the controller handled it).
    virtual void PostToController(uint32_t code, int32_t value) = 0;
    virtual void SendToController(uint32_t code, int32_t value) = 0;
    // WM_COPYDATA to the controller with a path (UTF-16 without
    // terminator); returns once the controller handled it.
    virtual void SendPath(uint32_t code, const std::wstring& path) = 0;
    // The thumbnail request (48) with the path, sent from a thread of its
    // own; PhotoView::OnThumbnailRequestSent follows on the UI thread with
    // the number given. False when no thread could be started.
    virtual bool RequestThumbnail(uint32_t number, const std::wstring& path) = 0;
    // The full-picture request (49), sent the same way; the controller
    // answers while the send waits, and PhotoView::OnPictureRequestDone
    // follows once it has returned. False when no thread could be started.
    virtual bool RequestPicture(const std::wstring& path) = 0;

    virtual void StartTimer(uint32_t id, uint32_t periodMs) = 0;
    virtual void KillTimer(uint32_t id) = 0;
    virtual SYSTEMTIME LocalTime() = 0;

    virtual bool IsStoragePresent(int storage) = 0;
    virtual bool FileExists(const std::wstring& path) = 0;
    // Builds the folder map of the storages present on the scan's own
    // thread and hands it to PhotoView::OnScanDone later on the UI thread;
    // a scan still running is ended and its map dropped.
    virtual void StartScan(bool sd, bool usb) = 0;
    // The picture entries of a folder, of storage `storage`, sorted.
    virtual CUL2DItemList ListPictures(const CString& folder, int storage) = 0;

    // A thumbnail surface of the viewer's own stored in the cell, copied
    // from the answer's surface `token`; false, the cell unchanged, when
    // the answer cannot be opened or no surface made.
    virtual bool StoreThumbnail(CUL2DListItemPicture& cell, uint32_t token) = 0;
    // Destroys the cell's surface and clears it.
    virtual void ReleaseThumbnail(CUL2DListItemPicture& cell) = 0;
    // The full-screen picture copied from the answer's surface `token`
    // (black where it cannot be opened).
    virtual void CopyPicture(uint32_t token) = 0;

    // The window shows this screen model now, and redraws what is named.
    virtual void Redraw(const PhotoScreen& screen, PhotoRedraw what, int index) = 0;
};

} // namespace photo
