// The decoded album art, through the unit's imaging API: the picture file
// read whole into memory, a stream on it, the factory's decoder for the
// stream and a new bitmap it decodes into, which draws itself scaled into
// the album-art area.
#pragma once

#include "album_art.h"

#include <ce/imaging.h>

#include <windows.h>

namespace music {

// What the album-art area draws over the default picture.
class PictureDrawer {
  public:
    virtual ~PictureDrawer() = default;
    // Draws the picture scaled into the rectangle; false without one.
    virtual bool Draw(HDC dc, const RECT& rect) = 0;
};

class AlbumArtPicture : public PictureDecoder, public PictureDrawer {
  public:
    // COM on the calling thread and the imaging factory; without them
    // every decode fails.
    AlbumArtPicture();
    ~AlbumArtPicture() override;
    AlbumArtPicture(const AlbumArtPicture&) = delete;
    AlbumArtPicture& operator=(const AlbumArtPicture&) = delete;

    bool DecodeFile(const std::wstring& path) override;
    void Release() override;
    bool Draw(HDC dc, const RECT& rect) override;

    bool HasPicture() const { return m_picture != nullptr; }
    UINT Width() const { return m_width; }
    UINT Height() const { return m_height; }

  private:
    // The stream on the file and its decoder, with the picture's size and
    // format; false (everything released) on a failure.
    bool Prepare(const std::wstring& path);
    // The picture decoded into a new bitmap; false (everything released)
    // on a failure.
    bool Decode();
    void ReleaseSource();
    void ReleaseBitmap();

    IImagingFactory* m_factory = nullptr;
    IStream* m_stream = nullptr;
    IImageDecoder* m_decoder = nullptr;
    ImageInfo m_info = {};
    IBitmapImage* m_bitmap = nullptr;
    IImageSink* m_sink = nullptr;
    IImage* m_picture = nullptr; // the decoded bitmap
    UINT m_width = 0;
    UINT m_height = 0;
};

} // namespace music
