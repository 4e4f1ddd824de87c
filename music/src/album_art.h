// The album art of the song chosen: the JPEG cover found in an mp3 song's
// ID3 tag or a wma song's ASF header, copied to "\windows\AlbumArt.jpg"
// and decoded from there. Runs on the UI thread before the song is sent
// for playing; the song file is read synchronously.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace music {

// Decodes a picture file and keeps the picture until the next decode or
// Release.
class PictureDecoder {
  public:
    virtual ~PictureDecoder() = default;
    // True when the file was decoded; a failure keeps no picture.
    virtual bool DecodeFile(const std::wstring& path) = 0;
    virtual void Release() = 0;
};

class AlbumArt {
  public:
    explicit AlbumArt(PictureDecoder& decoder, std::wstring pictureFile);

    // Whether the song at `path` has album art, decoded now (or still, for
    // the mp3 song decoded last). Paths that contain ".mp3" or ".MP3"
    // after their first character are searched for an ID3 tag, else those
    // with ".wma" or ".WMA" for an ASF header; any other path, the empty
    // one included, has none.
    bool LookFor(const std::wstring& path);

  private:
    bool SearchId3(const std::wstring& path);
    bool SearchAsf(const std::wstring& path);
    // Writes the picture file anew and decodes it.
    bool Show(const std::vector<uint8_t>& picture);

    PictureDecoder& m_decoder;
    std::wstring m_pictureFile;
    // The mp3 song whose picture is held, or the picture file after a wma
    // song (which no song path equals, so a wma song is searched every
    // time).
    std::wstring m_cachedPath;
};

} // namespace music
