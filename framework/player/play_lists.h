// A media player's two item lists and the choice of the next title (a
// song or a movie). The browse list is what the list view shows; the play
// list is a copy of it taken when playing starts in a folder, and holds the
// play order and the current position. The choices follow the repeat mode
// (0 play the folder once, 1 repeat the folder, 2 repeat the title) and the
// shuffle flag. No window: the program acts on the choices.
#pragma once

#include "ui/item_list.h"

#include <afxwin.h>

#include <cstdint>

namespace player {

enum RepeatMode { kRepeatOff = 0, kRepeatFolder = 1, kRepeatOne = 2 };

// Why the next title is chosen.
enum class NextReason {
    EndOfFile, // the title played to its end
    User,      // the next button or key
    Skip,      // the title could not be played
};

struct Choice {
    enum Kind { Nothing, Play, StopAtEnd };
    Kind kind = Nothing;
    int entry = -1; // the play-list entry to play (Play)

    static Choice PlayEntry(int entry) { return {Play, entry}; }
};

class PlayLists {
  public:
    CUL2DItemList& Browse() { return m_browse; }
    const CUL2DItemList& Browse() const { return m_browse; }
    CUL2DItemList& PlayList() { return m_play; }
    const CUL2DItemList& PlayList() const { return m_play; }
    const CString& BrowseFolder() const { return m_browseFolder; }
    const CString& PlayFolder() const { return m_playFolder; }

    // The play-list entry last chosen for playing; -1 for none.
    int PlayedIndex() const { return m_playedIndex; }
    void SetPlayedIndex(int index) { m_playedIndex = index; }

    // The browse list becomes the listing of a folder (sorted, its number
    // base counting its folders).
    void ShowFolder(const CString& folder, CUL2DItemList listing);

    // Makes the play list a copy of the browse list (order 0..n-1) when
    // the browse list shows another folder, or the same folder listed
    // anew since the copy was taken.
    void SynchronisePlayList();
    // The play list is a copy of the browse list as it is shown now, so a
    // play-list entry is the browse row of the same number.
    bool PlayListMirrorsBrowse() const;
    // The browse row showing play-list entry `entry`: the same number
    // while the play list mirrors the browse list, else the row with the
    // same path when the browse list shows the play folder; -1 otherwise.
    int BrowseRowOf(int entry) const;
    // The first browse row whose path equals `path`, case ignored; -1.
    int FindEntry(const CString& path) const;

    // The play list emptied and its folder forgotten.
    void ForgetPlayList();

    // Moves the current position as the reason and the modes ask; the
    // entry to play, the end of the folder, or nothing.
    Choice Next(NextReason reason, int repeat, bool shuffle);
    Choice Previous(int repeat, bool shuffle);

  private:
    CUL2DItemList m_browse;
    CUL2DItemList m_play;
    CString m_browseFolder;
    CString m_playFolder;
    int m_playedIndex = -1;
    // Counts the listings shown; the play list remembers the one it copied.
    uint32_t m_listing = 0;
    uint32_t m_playListing = 0;
};

} // namespace player
