// MusicView: the lists, the song played and the next one, resuming the
// last song and the storages coming and going.
#include "music_view.h"

#include "storage/storage_helpers.h"

#include "common/message_codes.h"

#include <ce/debug.h>

namespace music {

namespace g2c = ipc::gui_to_controller;
namespace transport = ipc::music_transport;
namespace to_controller = ipc::copydata_to_controller;

namespace {

constexpr uint32_t kStorageSettleMs = 2000;

int PageTop(int row) {
    return row < 0 ? 0 : row - row % kListRowsPerPage;
}

bool IsFolder(const CUL2DListItem& item) {
    return item.nItemType == kListItemFolder;
}

} // namespace

void MusicView::LoadFolder(const CString& folder) {
    m_lists.ShowFolder(folder, m_actions.ListFolder(folder));
    m_screen.listTop = 0;
}

void MusicView::PlayFromBrowse(int row) {
    m_lists.SynchronisePlayList();
    CUL2DItemList& play = m_lists.PlayList();
    int position = -1;
    for (int p = 0; p < play.GetCount(); ++p) {
        if (play.GetOrderAt(p) == row)
            position = p;
    }
    play.SetCurrentIndex(position);
    play.BuildOrder(Config().bShuffle != 0);
    PlayIndex(position == -1 ? -1 : row);
}

void MusicView::PlayIndex(int entry) {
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
        const player::Choice next =
            m_lists.Next(player::NextReason::Skip, Config().nRepeat, Config().bShuffle != 0);
        if (next.kind != player::Choice::Play)
            return;
        entry = next.entry;
    }
}

void MusicView::PlayFile(const CUL2DListItem& item) {
    m_actions.SendToController(g2c::MUSIC_GUI_TRANSPORT, transport::MUSIC_GUI_STOP);
    const std::wstring path(static_cast<LPCWSTR>(item.strPath));
    m_screen.albumArt = m_actions.LookForAlbumArt(path);
    NKDbgPrintfW(L"\n file path %s \n", static_cast<LPCWSTR>(item.strPath));
    m_settings.SetLastFile(path);
    m_actions.SendPath(to_controller::MUSIC_GUI_PLAY_FILE, path);
    Redraw(MusicRedraw::AlbumArt);
    const CUL2DListItemText* name = item.GetText(0);
    m_currentTitle = name ? std::wstring(static_cast<LPCWSTR>(name->strText)) : std::wstring();
    if (m_lists.BrowseRowOf(m_lists.PlayedIndex()) >= 0) {
        ShowPlayedRow(m_lists.PlayedIndex());
        Redraw(MusicRedraw::List);
    }
}

void MusicView::ClearPlayedMarks() {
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

void MusicView::MarkPlayed(int row) {
    CUL2DListItem* item = m_lists.Browse().GetItem(row);
    if (item == nullptr || IsFolder(*item))
        return;
    item->bSelected = 1;
    if (CUL2DListItemIcon* icon = item->GetIcon(0))
        icon->bVisible = 1;
}

// The row of play-list entry `entry` marked as played, every other mark
// cleared, and the list turned to its page (the first page when the entry
// is not shown).
void MusicView::ShowPlayedRow(int entry) {
    const int row = m_lists.BrowseRowOf(entry);
    ClearPlayedMarks();
    MarkPlayed(row);
    m_screen.listTop = PageTop(row);
}

void MusicView::ChooseNext(player::NextReason reason) {
    const player::Choice choice = m_lists.Next(reason, Config().nRepeat, Config().bShuffle != 0);
    if (choice.kind == player::Choice::StopAtEnd)
        StopAtEnd();
    else if (choice.kind == player::Choice::Play)
        PlayIndex(choice.entry);
}

void MusicView::ChoosePrevious() {
    const player::Choice choice = m_lists.Previous(Config().nRepeat, Config().bShuffle != 0);
    if (choice.kind == player::Choice::Play)
        PlayIndex(choice.entry);
}

void MusicView::PlayPause() {
    if (m_screen.buttons[kButtonPlayPause].state == kPlayPicture && m_lists.PlayedIndex() == -1) {
        // Nothing chosen yet: the first song of the folder shown starts by
        // itself; a play/pause after it would pause it again as soon as the
        // engine reports it running.
        const CUL2DItemList& browse = m_lists.Browse();
        for (int row = 0; row < browse.GetCount(); ++row) {
            if (!IsFolder(*browse.GetItem(row))) {
                PlayFromBrowse(row);
                return;
            }
        }
        return;
    }
    m_actions.SendToController(g2c::MUSIC_GUI_TRANSPORT, transport::MUSIC_GUI_PLAY_PAUSE);
}

void MusicView::StopAtEnd() {
    m_lists.SetPlayedIndex(-1);
    SetButtonState(kButtonPlayPause, kPlayPicture, true);
    m_lists.PlayList().SetCurrentIndex(-1);
    ClearPlayedMarks();
    m_screen.listTop = 0;
    m_settings.ClearLastFile();
    m_settings.SavePosition(0);
}

void MusicView::OpenFolder(int row) {
    const CUL2DListItem* item = m_lists.Browse().GetItem(row);
    if (item == nullptr)
        return;
    const CString folder = item->strPath;
    LoadFolder(folder);
    ShowPlayedRow(m_lists.PlayList().GetCurrentOrder());
    Redraw(MusicRedraw::List);
}

void MusicView::ParentFolder() {
    LoadFolder(GetParentPath(m_lists.BrowseFolder()));
    ShowPlayedRow(m_lists.PlayList().GetCurrentOrder());
    Redraw(MusicRedraw::List);
}

void MusicView::OnFileTap(uintptr_t row) {
    if (row >= static_cast<uintptr_t>(m_lists.Browse().GetCount()))
        return;
    PlayFromBrowse(static_cast<int>(row));
}

void MusicView::OnFolderTap(uintptr_t row) {
    if (row >= static_cast<uintptr_t>(m_lists.Browse().GetCount()))
        return;
    OpenFolder(static_cast<int>(row));
}

bool MusicView::ResumeLastSong() {
    const wchar_t* lastFile = Config().szLastFile;
    NKDbgPrintfW(L"\nLast File: %s\n", lastFile);
    const CString path(lastFile);
    if (path.IsEmpty() || !m_actions.FileExists(path) || m_lists.PlayedIndex() != -1)
        return false;
    LoadFolder(GetParentPath(path));
    const int row = m_lists.FindEntry(path);
    if (row < 0) {
        // Listed nowhere (hidden, or its folder too deep): nothing plays,
        // so no source will come for the stored position.
        Redraw(MusicRedraw::List);
        return true;
    }
    m_resumePending = true;
    PlayFromBrowse(row);
    return true;
}

void MusicView::StartLoader() {
    ShowLoading(true);
    m_actions.StartLoader();
}

void MusicView::StorageInserted() {
    ShowLoading(true);
    m_actions.Wait(kStorageSettleMs);
    ShowLoading(false);
    NKDbgPrintfW(L"\nOnDeviceInserted");
    if (!m_lists.BrowseFolder().IsEmpty())
        return;
    NKDbgPrintfW(L"ROOT_PATH");
    if (!ResumeLastSong()) {
        LoadFolder(CString());
        Redraw(MusicRedraw::List);
    }
}

void MusicView::StorageRemoved(int storage) {
    if (GetStorageOfPath(m_lists.PlayFolder()) == storage) {
        m_lists.SetPlayedIndex(-1);
        m_actions.SendToController(g2c::MUSIC_GUI_TRANSPORT, transport::MUSIC_GUI_STOP);
        m_screen.seekPosition = 0;
        m_screen.seekDuration = 0;
        Redraw(MusicRedraw::SeekArea);
        m_screen.texts[kTextTitle].clear();
        m_screen.texts[kTextArtist].clear();
        m_screen.albumArt = m_actions.LookForAlbumArt(std::wstring());
        SetButtonState(kButtonPlayPause, kPlayPicture, true);
        m_lists.ForgetPlayList();
        LoadFolder(CString());
        Redraw(MusicRedraw::Window);
    } else if (m_lists.BrowseFolder().IsEmpty()) {
        LoadFolder(CString());
        Redraw(MusicRedraw::List);
    }
}

} // namespace music
