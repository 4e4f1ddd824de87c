#include "list_test_support.h"

#include <cstdio>

namespace {

std::string Format(const char* kind, UINT id, WPARAM wParam, LPARAM lParam) {
    char line[96];
    snprintf(line, sizeof line, "%s %u %d %ld", kind, id, static_cast<int>(wParam),
             static_cast<long>(lParam));
    return line;
}

} // namespace

void CRecordingListHost::PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) {
    log.push_back(Format("post", message, wParam, lParam));
}

void CRecordingListHost::PostToWindowTitled(const wchar_t* title, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    pageWindowTitle = Narrow(title);
    log.push_back(Format("page", message, wParam, lParam));
}

void CRecordingListHost::StartTimer(UINT_PTR id, UINT periodMs) {
    timers.insert(id);
    log.push_back("start " + std::to_string(id) + " " + std::to_string(periodMs));
}

void CRecordingListHost::StopTimer(UINT_PTR id) {
    timers.erase(id);
    log.push_back("stop " + std::to_string(id));
}

void CRecordingListHost::PostTimer(UINT_PTR id) {
    log.push_back("post-timer " + std::to_string(id));
}

std::vector<std::string> CRecordingListHost::Take() {
    std::vector<std::string> taken;
    taken.swap(log);
    return taken;
}

std::vector<std::string> CRecordingListHost::TakePosts() {
    std::vector<std::string> posts;
    for (const std::string& entry : Take())
        if (entry.rfind("post ", 0) == 0 || entry.rfind("page ", 0) == 0)
            posts.push_back(entry);
    return posts;
}

void LayOutTestList(CUL2DList& list) {
    list.SetRect(100, 50, 420, 300);
    CUL2DListLayout& l = list.m_layout;
    l.nItemsPerPage = 6;
    l.nItemsPerRow = 1;
    l.rcRow = RECT{100, 50, 480, 100};
    l.AllocTextColumns(1);
    l.textColumns.items[0].rect = RECT{110, 60, 440, 90};
    l.AllocIconColumns(1);
    l.iconColumns.items[0].rect = RECT{450, 65, 470, 85};
    l.iconColumns.items[0].bUseItemIcon = 1;
    list.m_prevArrow.rcDraw = list.m_prevArrow.rcTouch = RECT{480, 50, 520, 90};
    list.m_nextArrow.rcDraw = list.m_nextArrow.rcTouch = RECT{480, 310, 520, 350};
    list.m_scrollBar.rcTrack = list.m_scrollBar.rcTrackTouch = RECT{480, 90, 520, 310};
    list.m_scrollBar.rcThumbRange = RECT{480, 90, 520, 310};
    list.m_scrollBar.rcThumb = RECT{484, 90, 516, 130};
    list.m_uiMsgFileTap = kTestFileTap;
    list.m_uiMsgFolderTap = kTestFolderTap;
    list.m_uiMsgPageChange = kTestPageChange;
}

CTouchedList::CTouchedList() {
    LayOutTestList(list);
    list.SetHost(&host);
    list.m_pItemList = &items;
    FillList(items, 20);
}

CUL2DListItem FileRecord(const wchar_t* name) {
    CUL2DListItem record;
    record.nItemType = kListItemFile;
    record.AllocTexts(1);
    record.GetText(0)->strText = name;
    record.AllocIcons(1);
    record.GetIcon(0)->bVisible = 0;
    record.stateImages = {1, 2, 3};
    return record;
}

CUL2DListItem FolderRecord(const wchar_t* name, int value) {
    CUL2DListItem record = FileRecord(name);
    record.nItemType = kListItemFolder;
    record.nItemValue = value;
    return record;
}

void FillList(CUL2DItemList& items, int n) {
    for (int i = 0; i < n; ++i) {
        CString name;
        name.Format(L"item %d", i);
        items.AddItem(FileRecord(name));
    }
}

POINT RowPoint(int slot) {
    return POINT{200, 75 + 50 * slot};
}

std::string Narrow(const CString& text) {
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text[i]);
    return out;
}
