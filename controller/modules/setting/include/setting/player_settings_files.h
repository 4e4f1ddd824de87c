// The players' own settings files as the sound reset rewrites them while
// their programs are not running: the music and movie records
// ("\DataStorage\Music.cfg", "Movie.cfg", 536 bytes each) and the DMB
// program's ("\DataStorage\DMB.cfg", 16 bytes). Each reset reads the
// stored record over the record's defaults, sets its volume back to 8 and
// writes it whole: every other byte stays as stored, and a missing file
// becomes a file of the defaults. The controller never reaches into a
// program's folder: the paths are these files and nothing else.
#pragma once

#include "common/storage_paths.h"

#include <string>

namespace setting {

class PlayerSettingsFiles {
  public:
    virtual ~PlayerSettingsFiles() = default;
    virtual void ResetMusicVolume() = 0;
    virtual void ResetMovieVolume() = 0;
    virtual void ResetDmbVolume() = 0;
};

// The files on the unit's storage, through the storage library.
class StoredPlayerSettingsFiles : public PlayerSettingsFiles {
  public:
    struct Paths {
        std::wstring music = storage::kMusicFile;
        std::wstring movie = storage::kMovieFile;
        std::wstring dmb = storage::kDmbFile;
    };

    StoredPlayerSettingsFiles() = default;
    explicit StoredPlayerSettingsFiles(Paths paths) : m_paths(std::move(paths)) {}

    void ResetMusicVolume() override;
    void ResetMovieVolume() override;
    void ResetDmbVolume() override;

  private:
    Paths m_paths;
};

} // namespace setting
