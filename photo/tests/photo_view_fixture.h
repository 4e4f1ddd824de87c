// PhotoView with recording surroundings: what it sends and posts, its
// timers, the storages it finds, the scans and requests it starts, the
// thumbnail surfaces it keeps (counted, so a leak or an overwrite shows)
// and the full-screen pictures it copies; and a fixture that brings the
// viewer up with a folder map.
#pragma once

#include "photo_actions.h"
#include "photo_view.h"

#include "common/settings_record.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace photo_test {

struct Sent {
    std::string kind; // "post", "send", "path", "thumbnail", "picture"
    uint32_t code;
    int32_t value;
    std::wstring path;
};

class RecordingActions : public photo::PhotoActions {
  public:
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
    void Redraw(const photo::PhotoScreen& screen, photo::PhotoRedraw what, int index) override;

    size_t Count(const std::string& kind, uint32_t code, int32_t value = 0) const;
    // The paths of every thumbnail request, in order.
    std::vector<std::wstring> ThumbnailRequests() const;
    std::vector<std::wstring> PictureRequests() const;
    bool TimerRuns(uint32_t id) const { return timers.count(id) != 0; }

    std::vector<Sent> sent;
    std::map<uint32_t, uint32_t> timers; // id -> period
    bool sd = true;
    bool usb = false;
    // What a delete leaves on the storage (a locked card keeps the file).
    std::set<std::wstring> files;
    bool deletesFail = false;
    std::map<std::wstring, std::vector<std::wstring>> folders; // folder -> picture names
    int scans = 0;
    bool lastScanSd = false, lastScanUsb = false;
    uint32_t lastThumbnailNumber = 0;
    // Thumbnail surfaces alive, and how many were ever made.
    std::set<CDC*> surfaces;
    int surfacesMade = 0;
    std::vector<uint32_t> copiedPictures;
    int windowRedraws = 0;
    photo::PhotoScreen lastScreen;

  private:
    std::vector<std::unique_ptr<CDC>> m_owned;
};

class PhotoViewTest : public ::testing::Test {
  protected:
    // The record the controller sends at start-up, with a picture folder
    // map of the SD card: "\SDMMC DISK" (a root picture), "\SDMMC
    // DISK\Holiday" with `pictures` pictures, "\SDMMC DISK\Work" with two.
    void StartUp(int pictures = 3, ipc::SettingsRecord record = ipc::SettingsRecord());
    // The record as a WM_COPYDATA of `code`.
    void SendRecord(uint32_t code, const ipc::SettingsRecord& record);
    // The scan's map as it comes from the scan thread.
    void FinishScan();
    CUL2DItemList FolderMap() const;
    // Opens the folder entry named so in list mode.
    void OpenFolder(const std::wstring& name);
    // The controller's answer to the thumbnail request that is out: the
    // path, then the answer with the token.
    void AnswerThumbnail(const std::wstring& path, uint32_t token = 7);
    // Answers every request until the chain stops; the number answered.
    int AnswerAllThumbnails();
    // The controller's answer to a picture request, during its send, and
    // the send's return.
    void AnswerPicture(uint32_t token = 9);
    void Timer(uint32_t id) { m_view.OnTimer(id); }
    // How many entries of the shown list have a thumbnail.
    int Thumbnails();
    std::wstring ShownPath(int index);

    const photo::PhotoScreen& Screen() const { return m_view.Screen(); }

    RecordingActions m_actions;
    photo::PhotoView m_view{m_actions};
};

extern const std::wstring kHoliday;
extern const std::wstring kWork;

} // namespace photo_test
