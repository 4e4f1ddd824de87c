#include "player/player_view.h"

#include "player/player_list_layout.h"

#include "player/status_texts.h"
#include "storage/storage_helpers.h"

#include "common/message_codes.h"
#include "common/payload_reader.h"

#include <ce/debug.h>

#include <utility>

namespace player {

namespace c2g = ipc::controller_to_gui;
namespace g2c = ipc::gui_to_controller;
namespace movie_transport = ipc::movie_transport;

namespace {

// How long a storage just inserted is given before it is listed.
constexpr uint32_t kStorageSettleMs = 2000;

bool IsFolder(const CUL2DListItem& item) {
    return item.nItemType == kListItemFolder;
}

} // namespace

PlayerView::PlayerView(PlayerActions& actions, const PlayerTraits& traits)
    : m_playerActions(actions), m_traits(traits) {}

bool PlayerView::OnPlayerCode(uintptr_t wParam, int32_t value) {
    switch (wParam) {
    case c2g::CONTROLLER_2_GUI_SD_REMOVED:
        ShowStorageIcon(kStorageSd, value != 0);
        StorageRemoved(kStorageSd);
        return true;
    case c2g::CONTROLLER_2_GUI_USB_STATE:
        ShowStorageIcon(kStorageUsb, value != 0);
        if (value != 0)
            StorageInserted();
        else
            StorageRemoved(kStorageUsb);
        return true;
    case c2g::CONTROLLER_2_GUI_FMT_MODE:
        ShowFm(value != 0);
        return true;
    case c2g::CONTROLLER_2_GUI_FMT_FREQ:
        m_record.nFmtFreq = value;
        m_fmText = FmFrequencyText(value);
        ShowFm(m_record.bFmtOn != 0);
        return true;
    case c2g::CONTROLLER_2_GUI_KEY_PLAY:
        PlayPause();
        return true;
    case c2g::CONTROLLER_2_GUI_KEY_NEXT:
        RestartTimer(kTimerNext, kKeyTimerMs);
        return true;
    case c2g::CONTROLLER_2_GUI_KEY_PREV:
        RestartTimer(kTimerPrevious, kKeyTimerMs);
        return true;
    case c2g::CONTROLLER_2_GUI_KEY_FF:
        RestartTimer(kTimerFastForward, m_traits.seekKeyMs);
        return true;
    case c2g::CONTROLLER_2_GUI_KEY_FB:
        RestartTimer(kTimerFastBackward, m_traits.seekKeyMs);
        return true;
    case c2g::CONTROLLER_2_GUI_KEY_FMT:
        RestartTimer(kTimerFm, kKeyTimerMs);
        return true;
    default:
        return false;
    }
}

void PlayerView::OnSettingsRecord(const void* data, uint32_t cbData) {
    NKDbgPrintfW(m_traits.settingsRecordLog);
    ipc::SettingsRecord record;
    if (!ipc::ReadFixed(m_traits.setupCode, data, cbData, record))
        return;
    m_record = record;
    m_fmText = FmFrequencyText(m_record.nFmtFreq);
    ShowStorageIcon(kStorageSd, m_record.bSdPresent != 0);
    ShowStorageIcon(kStorageUsb, m_record.bUsbPresent != 0);
    ShowFm(m_record.bFmtOn != 0);
    ShowAnnunciator(m_record.nAnnunciator);
    ShowSystemVolume(m_record.bMute == 1 ? 0 : m_record.nSystemVolume);
}

void PlayerView::OnTimer(uintptr_t id) {
    if (m_traits.timerLog != nullptr)
        NKDbgPrintfW(m_traits.timerLog, static_cast<int>(id));
    if (id != kTimerClock)
        m_playerActions.KillTimer(static_cast<uint32_t>(id));
    switch (id) {
    case kTimerClock:
        UpdateClock();
        RedrawWindow();
        break;
    case kTimerNext:
        ChooseNext(NextReason::User);
        break;
    case kTimerPrevious:
        ChoosePrevious();
        break;
    case kTimerFm:
        if (m_traits.fmTimerLog != nullptr)
            NKDbgPrintfW(m_traits.fmTimerLog);
        m_playerActions.SendToController(g2c::SET_GUI_FMT_MODE, FmIconOn() ? 0 : 1);
        break;
    case kTimerStartUp:
        if (!ResumeLast())
            StartLoader();
        SetSideButtonsDisabled(false);
        break;
    case kTimerOtherPlayer:
        NKDbgPrintfW(m_traits.otherPlayerLog);
        m_playerActions.PostToController(m_traits.toOtherPlayerCode, 0);
        break;
    case kTimerFastForward:
        m_playerActions.SendToController(g2c::MOVIE_GUI_TRANSPORT,
                                         movie_transport::MOVIE_GUI_FAST_FORWARD);
        break;
    case kTimerFastBackward:
        m_playerActions.SendToController(g2c::MOVIE_GUI_TRANSPORT,
                                         movie_transport::MOVIE_GUI_FAST_BACKWARD);
        break;
    default:
        if (id == m_traits.sideButtonsTimer) {
            if (m_traits.sideButtonsLog != nullptr)
                NKDbgPrintfW(m_traits.sideButtonsLog);
            SetSideButtonsDisabled(false);
        }
        break;
    }
}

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
    m_playerActions.SendValue(m_traits.seekCode, seconds);
}

void PlayerView::OnLoaderDone(CUL2DItemList listing) {
    m_lists.ShowFolder(CString(), std::move(listing));
    SetListTop(0);
    NKDbgPrintfW(m_traits.listLoadedLog);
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
    m_resumePath = path;
    m_resumePending = true;
    PlayFromBrowse(row);
    return true;
}

void PlayerView::KeepResumeOnlyFor(const CString& path) {
    if (m_resumePending && path.CompareNoCase(m_resumePath) != 0)
        m_resumePending = false; // the stored position is another title's
}

void PlayerView::StartLoader() {
    ShowLoading(true);
    m_playerActions.StartLoader();
}

void PlayerView::StorageInserted() {
    ShowLoading(true);
    m_playerActions.Wait(kStorageSettleMs);
    ShowLoading(false);
    if (m_traits.storageSettledLog != nullptr)
        NKDbgPrintfW(m_traits.storageSettledLog);
    if (!m_lists.BrowseFolder().IsEmpty())
        return;
    if (m_traits.rootsRelistedLog != nullptr)
        NKDbgPrintfW(m_traits.rootsRelistedLog);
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
