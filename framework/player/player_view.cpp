#include "player/player_view.h"

#include "player/player_list_layout.h"

#include "storage/storage_helpers.h"

#include <ce/debug.h>

#include <utility>

namespace player {

namespace {

// How long a storage just inserted is given before it is listed.
constexpr uint32_t kStorageSettleMs = 2000;

bool IsFolder(const CUL2DListItem& item) {
    return item.nItemType == kListItemFolder;
}

} // namespace

PlayerView::PlayerView(PlayerActions& actions, const PlayerTexts& texts)
    : m_playerActions(actions), m_texts(texts) {}

void PlayerView::OnFileTap(uintptr_t row) {
    if (row >= static_cast<uintptr_t>(m_lists.Browse().GetCount()))
        return;
    PlayFromBrowse(static_cast<int>(row));
}

void PlayerView::OnFolderTap(uintptr_t row) {
    if (row >= static_cast<uintptr_t>(m_lists.Browse().GetCount()))
        return;
    OpenFolder(static_cast<int>(row));
}

void PlayerView::OnSeek(int32_t seconds) {
    m_playerActions.SendValue(m_texts.seekCode, seconds);
}

void PlayerView::OnLoaderDone(CUL2DItemList listing) {
    m_lists.ShowFolder(CString(), std::move(listing));
    SetListTop(0);
    NKDbgPrintfW(m_texts.listLoadedLog);
    ShowLoading(false);
}

void PlayerView::LoadFolder(const CString& folder) {
    m_lists.ShowFolder(folder, m_playerActions.ListFolder(folder));
    SetListTop(0);
}

void PlayerView::PlayIndex(int entry) {
    CUL2DItemList& play = m_lists.PlayList();
    // Each folder met is marked and skipped; the marks bound the walk.
    for (int steps = 0; steps <= play.GetCount(); ++steps) {
        m_lists.SetPlayedIndex(entry);
        CUL2DListItem* item = play.GetItem(entry);
        if (item == nullptr)
            return;
        if (!IsFolder(*item)) {
            PlayFile(*item);
            return;
        }
        item->nItemIndex = kListItemNotIndexed;
        const Choice next = m_lists.Next(NextReason::Skip, RepeatMode(), Shuffled());
        if (next.kind != Choice::Play) {
            OnChoosingStopped();
            return;
        }
        entry = next.entry;
    }
}

void PlayerView::ChooseNext(NextReason reason) {
    const Choice choice = m_lists.Next(reason, RepeatMode(), Shuffled());
    if (choice.kind == Choice::StopAtEnd)
        StopAtEnd();
    else if (choice.kind == Choice::Play)
        PlayIndex(choice.entry);
    else if (reason == NextReason::Skip)
        OnChoosingStopped();
}

void PlayerView::ChoosePrevious() {
    const Choice choice = m_lists.Previous(RepeatMode(), Shuffled());
    if (choice.kind == Choice::Play)
        PlayIndex(choice.entry);
}

void PlayerView::OpenFolder(int row) {
    const CUL2DListItem* item = m_lists.Browse().GetItem(row);
    if (item == nullptr)
        return;
    const CString folder = item->strPath;
    LoadFolder(folder);
    ShowPlayedRow(m_lists.PlayList().GetCurrentOrder());
    RedrawList();
}

void PlayerView::ParentFolder() {
    LoadFolder(GetParentPath(m_lists.BrowseFolder()));
    ShowPlayedRow(m_lists.PlayList().GetCurrentOrder());
    RedrawList();
}

void PlayerView::ClearPlayedMarks() {
    CUL2DItemList& browse = m_lists.Browse();
    for (int i = 0; i < browse.GetCount(); ++i) {
        CUL2DListItem& item = *browse.GetItem(i);
        if (IsFolder(item))
            continue;
        item.bSelected = 0;
        if (CUL2DListItemIcon* icon = item.GetIcon(0))
            icon->bVisible = 0;
    }
}

void PlayerView::ShowPlayedRow(int entry) {
    const int row = m_lists.BrowseRowOf(entry);
    ClearPlayedMarks();
    CUL2DListItem* item = m_lists.Browse().GetItem(row);
    if (item != nullptr && !IsFolder(*item)) {
        item->bSelected = 1;
        if (CUL2DListItemIcon* icon = item->GetIcon(0))
            icon->bVisible = 1;
    }
    SetListTop(PageTop(row));
}

void PlayerView::ShowPlayedInList() {
    if (m_lists.BrowseRowOf(m_lists.PlayedIndex()) < 0)
        return;
    ShowPlayedRow(m_lists.PlayedIndex());
    RedrawList();
}

void PlayerView::OnPlayFailed() {
    // A title that fails is never reported as a source, so a resumed title
    // that fails must not leave its position for the next one.
    m_resumePending = false;
    CUL2DItemList& play = m_lists.PlayList();
    if (play.GetCount() == 0)
        return;
    if (CUL2DListItem* item = play.GetItem(m_lists.PlayedIndex()))
        item->nItemIndex = kListItemNotIndexed;
    ChooseNext(NextReason::Skip);
}

bool PlayerView::ResumeFile(const CString& path) {
    NKDbgPrintfW(L"\nLast File: %s\n", static_cast<LPCWSTR>(path));
    if (path.IsEmpty() || !m_playerActions.FileExists(path) || m_lists.PlayedIndex() != -1)
        return false;
    LoadFolder(GetParentPath(path));
    const int row = m_lists.FindEntry(path);
    if (row < 0) {
        // Listed nowhere (hidden, or its folder too deep): nothing plays,
        // so no source will come for the stored position.
        RedrawList();
        return true;
    }
    m_resumePending = true;
    PlayFromBrowse(row);
    return true;
}

void PlayerView::StartLoader() {
    ShowLoading(true);
    m_playerActions.StartLoader();
}

void PlayerView::StorageInserted() {
    ShowLoading(true);
    m_playerActions.Wait(kStorageSettleMs);
    ShowLoading(false);
    if (m_texts.storageSettledLog != nullptr)
        NKDbgPrintfW(m_texts.storageSettledLog);
    if (!m_lists.BrowseFolder().IsEmpty())
        return;
    if (m_texts.rootsRelistedLog != nullptr)
        NKDbgPrintfW(m_texts.rootsRelistedLog);
    if (!ResumeLast()) {
        LoadFolder(CString());
        RedrawList();
    }
}

void PlayerView::StorageRemoved(int storage) {
    if (GetStorageOfPath(m_lists.PlayFolder()) == storage) {
        m_lists.SetPlayedIndex(-1);
        StopForRemovedStorage();
        m_lists.ForgetPlayList();
        LoadFolder(CString());
        RedrawWindow();
    } else if (m_lists.BrowseFolder().IsEmpty()) {
        LoadFolder(CString());
        RedrawList();
    }
}

void PlayerView::RestartTimer(uint32_t id, uint32_t periodMs) {
    m_playerActions.KillTimer(id);
    m_playerActions.StartTimer(id, periodMs);
}

} // namespace player
