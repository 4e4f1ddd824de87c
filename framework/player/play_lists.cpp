#include "player/play_lists.h"

#include "ui/list.h"

#include <utility>

namespace player {

namespace {

bool SameFolder(const CString& a, const CString& b) {
    return a.CompareNoCase(b) == 0;
}

} // namespace

void PlayLists::ShowFolder(const CString& folder, CUL2DItemList listing) {
    // The position and the spare value belong to the browse list, not to
    // a listing.
    const int position = m_browse.GetCurrentIndex();
    const int spare = m_browse.GetSpare();
    m_browse = std::move(listing);
    m_browse.SetCurrentIndex(position);
    m_browse.SetSpare(spare);
    m_browseFolder = folder;
    ++m_listing;
}

void PlayLists::SynchronisePlayList() {
    if (PlayListMirrorsBrowse())
        return;
    m_playFolder = m_browseFolder;
    m_playListing = m_listing;
    m_play.Clear();
    for (int i = 0; i < m_browse.GetCount(); ++i)
        m_play.AddItem(*m_browse.GetItem(i));
    m_play.SetNumberBase(m_browse.GetNumberBase());
    m_play.SetSpare(m_browse.GetSpare());
}

bool PlayLists::PlayListMirrorsBrowse() const {
    return m_playListing == m_listing && SameFolder(m_browseFolder, m_playFolder);
}

int PlayLists::BrowseRowOf(int entry) const {
    const CUL2DListItem* item = m_play.GetItem(entry);
    if (item == nullptr || !SameFolder(m_browseFolder, m_playFolder))
        return -1;
    if (PlayListMirrorsBrowse())
        return entry;
    return FindEntry(item->strPath);
}

int PlayLists::FindEntry(const CString& path) const {
    for (int i = 0; i < m_browse.GetCount(); ++i) {
        if (m_browse.GetItem(i)->strPath.CompareNoCase(path) == 0)
            return i;
    }
    return -1;
}

void PlayLists::ForgetPlayList() {
    m_play.Clear();
    m_playFolder.Empty();
    m_playListing = 0;
}

Choice PlayLists::Next(NextReason reason, int repeat, bool shuffle) {
    const int count = m_play.GetCount();
    if (count == 0)
        return {};
    const int position = m_play.GetCurrentIndex();
    const int current = m_play.GetOrderAt(position);
    if (reason == NextReason::Skip) {
        if (CUL2DList::IsUnindexed(&m_play))
            return {};
        return Choice::PlayEntry(m_play.Next());
    }
    switch (repeat) {
    case kRepeatOne:
        return Choice::PlayEntry(current);
    case kRepeatFolder: {
        const int entry = m_play.Next();
        if (position + 1 == count)
            m_play.BuildOrder(shuffle);
        return Choice::PlayEntry(entry);
    }
    case kRepeatOff:
        if (position + 1 == count) {
            if (reason == NextReason::EndOfFile)
                return {Choice::StopAtEnd, -1};
            return Choice::PlayEntry(current);
        }
        return Choice::PlayEntry(m_play.Next());
    default:
        return {};
    }
}

Choice PlayLists::Previous(int repeat, bool shuffle) {
    if (m_play.GetCount() == 0)
        return {};
    const int position = m_play.GetCurrentIndex();
    const int current = m_play.GetOrderAt(position);
    switch (repeat) {
    case kRepeatOff:
        if (position == 0)
            return Choice::PlayEntry(current);
        return Choice::PlayEntry(m_play.Prev());
    case kRepeatOne:
        return Choice::PlayEntry(current);
    case kRepeatFolder: {
        const int entry = m_play.Prev();
        if (position == 0)
            m_play.BuildOrder(shuffle);
        return Choice::PlayEntry(entry);
    }
    default:
        return {};
    }
}

} // namespace player
