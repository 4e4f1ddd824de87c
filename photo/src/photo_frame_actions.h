// PhotoActions on the photo viewer's frame: its timers, its window, the
// controller through MessageGlobal, the storages, the scan and the request
// threads, and the surfaces of the window.
#pragma once

#include "photo_actions.h"
#include "photo_scan.h"

#include <afxwin.h>

namespace photo {

class PhotoFrameActions : public PhotoActions {
  public:
    explicit PhotoFrameActions(CWnd& frame) : m_frame(frame) {}

    void PostToController(uint32_t code, int32_t value) override;
    void SendToController(uint32_t code, int32_t value) override;
    void SendPath(uint32_t code, const std::wstring& path) override;
    bool RequestThumbnail(uint32_t number, const std::wstring& path) override;
    bool RequestPicture(const std::wstring& path) override;
    void StartTimer(uint32_t id, uint32_t periodMs) override;
    void KillTimer(uint32_t id) override;
    SYSTEMTIME LocalTime() override;
    bool IsStoragePresent(int storage) override;
    bool FileExists(const std::wstring& path) override;
    void StartScan(bool sd, bool usb) override;
    CUL2DItemList ListPictures(const CString& folder, int storage) override;
    bool StoreThumbnail(CUL2DListItemPicture& cell, uint32_t token) override;
    void ReleaseThumbnail(CUL2DListItemPicture& cell) override;
    void CopyPicture(uint32_t token) override;
    void Redraw(const PhotoScreen& screen, PhotoRedraw what, int index) override;

    const PhotoScanner& Scanner() const { return m_scanner; }

  private:
    CWnd& m_frame;
    PhotoScanner m_scanner;
};

} // namespace photo
