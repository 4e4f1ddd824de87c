#include "photo_view_fixture.h"

#include "photo_folder_map.h"

#include "common/message_codes.h"
#include "common/payloads.h"

#include "storage/storage_helpers.h"

#include <cwchar>

namespace photo_test {

using namespace photo;
namespace c2g = ipc::controller_to_gui;
namespace copydata = ipc::copydata_to_gui;

const std::wstring kHoliday = L"\\SDMMC DISK\\Holiday";
const std::wstring kWork = L"\\SDMMC DISK\\Work";

void RecordingActions::PostToController(uint32_t code, int32_t value) {
    sent.push_back({"post", code, value, {}});
}

void RecordingActions::SendToController(uint32_t code, int32_t value) {
    sent.push_back({"send", code, value, {}});
}

void RecordingActions::SendPath(uint32_t code, const std::wstring& path) {
    sent.push_back({"path", code, 0, path});
    if (code == ipc::copydata_to_controller::CONTROLLER_PHOTO_DELETE && !deletesFail)
        files.erase(path);
}

bool RecordingActions::RequestThumbnail(uint32_t number, const std::wstring& path) {
    sent.push_back({"thumbnail", ipc::copydata_to_controller::PHOTO_GUI_GET_THUMBNAIL, 0, path});
    lastThumbnailNumber = number;
    return true;
}

bool RecordingActions::RequestPicture(const std::wstring& path) {
    sent.push_back({"picture", ipc::copydata_to_controller::PHOTO_GUI_GET_PICTURE, 0, path});
    return true;
}

void RecordingActions::StartTimer(uint32_t id, uint32_t periodMs) {
    timers[id] = periodMs;
}

void RecordingActions::KillTimer(uint32_t id) {
    timers.erase(id);
}

SYSTEMTIME RecordingActions::LocalTime() {
    return SYSTEMTIME{2024, 3, 2, 5, 13, 7, 0, 0};
}

bool RecordingActions::IsStoragePresent(int storage) {
    return storage == kStorageSd ? sd : storage == kStorageUsb ? usb : false;
}

bool RecordingActions::FileExists(const std::wstring& path) {
    return files.count(path) != 0;
}

void RecordingActions::StartScan(bool sdPresent, bool usbPresent) {
    ++scans;
    lastScanSd = sdPresent;
    lastScanUsb = usbPresent;
}

CUL2DItemList RecordingActions::ListPictures(const CString& folder, int storage) {
    CUL2DItemList list;
    for (const std::wstring& name : folders[static_cast<LPCWSTR>(folder)])
        list.AddItem(PictureEntry(folder, name.c_str(), storage));
    return list;
}

bool RecordingActions::StoreThumbnail(CUL2DListItemPicture& cell, uint32_t token) {
    if (token == 0)
        return false;
    m_owned.push_back(std::make_unique<CDC>());
    cell.pSurface = m_owned.back().get();
    surfaces.insert(cell.pSurface);
    ++surfacesMade;
    return true;
}

void RecordingActions::ReleaseThumbnail(CUL2DListItemPicture& cell) {
    EXPECT_EQ(surfaces.erase(cell.pSurface), 1u) << "a surface released twice";
    cell.pSurface = nullptr;
}

void RecordingActions::CopyPicture(uint32_t token) {
    copiedPictures.push_back(token);
}

void RecordingActions::Redraw(const PhotoScreen& screen, PhotoRedraw what, int) {
    lastScreen = screen;
    windowRedraws += what == PhotoRedraw::Window;
}

size_t RecordingActions::Count(const std::string& kind, uint32_t code, int32_t value) const {
    size_t n = 0;
    for (const Sent& s : sent)
        n += s.kind == kind && s.code == code && s.value == value;
    return n;
}

std::vector<std::wstring> RecordingActions::ThumbnailRequests() const {
    std::vector<std::wstring> paths;
    for (const Sent& s : sent)
        if (s.kind == "thumbnail")
            paths.push_back(s.path);
    return paths;
}

std::vector<std::wstring> RecordingActions::PictureRequests() const {
    std::vector<std::wstring> paths;
    for (const Sent& s : sent)
        if (s.kind == "picture")
            paths.push_back(s.path);
    return paths;
}

void PhotoViewTest::StartUp(int pictures, ipc::SettingsRecord record) {
    std::vector<std::wstring>& holiday = m_actions.folders[kHoliday];
    for (int i = 0; i < pictures; ++i) {
        wchar_t name[32];
        std::swprintf(name, 32, L"IMG_%04d.jpg", i);
        holiday.push_back(name);
    }
    m_actions.folders[kWork] = {L"a.png", L"b.gif"};
    m_actions.folders[L"\\SDMMC DISK"] = {L"root.jpg"};
    for (const auto& folder : m_actions.folders)
        for (const std::wstring& name : folder.second)
            m_actions.files.insert(folder.first + L"\\" + name);

    m_view.Build();
    SendRecord(copydata::PHOTO_INITIALIZE, record);
    m_view.OnControllerMessage(c2g::CONTROLLER_2_PHOTO_GUI_READY, 0);
    FinishScan();
}

void PhotoViewTest::SendRecord(uint32_t code, const ipc::SettingsRecord& record) {
    m_view.OnCopyData(code, &record, sizeof record);
}

CUL2DItemList PhotoViewTest::FolderMap() const {
    CUL2DItemList map;
    if (m_actions.sd) {
        map.AddItem(FolderMapEntry(L"\\SDMMC DISK", L"Holiday", kStorageSd));
        map.AddItem(FolderMapEntry(L"\\", L"SDMMC DISK", kStorageSd));
        map.AddItem(FolderMapEntry(L"\\SDMMC DISK", L"Work", kStorageSd));
    }
    if (m_actions.usb)
        map.AddItem(FolderMapEntry(L"\\USB DISK", L"Trip", kStorageUsb));
    return map;
}

void PhotoViewTest::FinishScan() {
    m_view.OnScanDone(FolderMap());
    if (m_actions.TimerRuns(kTimerLoadingOff))
        Timer(kTimerLoadingOff);
}

void PhotoViewTest::OpenFolder(const std::wstring& name) {
    for (int i = 0; i < m_view.ShownList()->GetCount(); ++i) {
        if (GetFileName(m_view.ShownList()->GetItem(i)->strPath) == name.c_str()) {
            m_view.OnFolderTap(i);
            if (m_actions.TimerRuns(kTimerLoadingOff))
                Timer(kTimerLoadingOff);
            return;
        }
    }
    ADD_FAILURE() << "no folder entry " << std::string(name.begin(), name.end());
}

void PhotoViewTest::AnswerThumbnail(const std::wstring& path, uint32_t token) {
    m_view.OnCopyData(copydata::PHOTO_PREDRAW_THUMPNAILLIST_ITEM, path.data(),
                      static_cast<uint32_t>(path.size() * sizeof(wchar_t)));
    ipc::ThumbnailAnswer answer = {};
    answer.surface = token;
    m_view.OnCopyData(copydata::CONTROLLER_2_PHOTO_GUI_THUMBNAIL, &answer, sizeof answer);
}

int PhotoViewTest::AnswerAllThumbnails() {
    int answered = 0;
    while (m_view.AreThumbnailRequestsRunning() && answered < 100) {
        AnswerThumbnail(m_actions.ThumbnailRequests().back());
        ++answered;
    }
    return answered;
}

void PhotoViewTest::AnswerPicture(uint32_t token) {
    ipc::PictureAnswer answer = {};
    answer.surface = token;
    m_view.OnCopyData(copydata::CONTROLLER_2_PHOTO_GUI_PICTURE, &answer, sizeof answer);
    m_view.OnPictureRequestDone();
}

int PhotoViewTest::Thumbnails() {
    int n = 0;
    for (int i = 0; i < m_view.ShownList()->GetCount(); ++i)
        n += m_view.ShownList()->GetItem(i)->GetPicture(0)->pSurface != nullptr;
    return n;
}

std::wstring PhotoViewTest::ShownPath(int index) {
    const CUL2DListItem* item = m_view.ShownList()->GetItem(index);
    return item != nullptr ? static_cast<LPCWSTR>(item->strPath) : L"";
}

} // namespace photo_test
