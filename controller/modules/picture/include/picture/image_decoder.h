// `ImageDecoder`: one picture decode through the imaging factory. Made,
// used and released on one thread: it brings COM up on that thread for
// its lifetime.
#pragma once

#include <ce/imaging.h>

#include <windows.h>

#include <cstdint>
#include <string>

namespace picture {

class ImageDecoder {
  public:
    // CoInitializeEx, then the imaging factory; a failed creation is logged
    // and leaves the decoder without factory (every decode then fails).
    ImageDecoder();
    // Releases the factory and COM.
    ~ImageDecoder();
    ImageDecoder(const ImageDecoder&) = delete;
    ImageDecoder& operator=(const ImageDecoder&) = delete;

    bool HasFactory() const { return m_factory != nullptr; }

    // Draws the picture of a file fitted and centred into the width x height
    // area of `surface`, turned by `angle` degrees (or by the angle that
    // shows it largest, with autoOrientation), on a `fill` background.
    // When the file cannot be opened as a picture nothing is drawn at all:
    // the surface keeps what it held. True when the picture was drawn.
    bool Decode(const std::wstring& path, int width, int height, int angle, HDC surface,
                uint32_t fill, bool autoOrientation);

  private:
    // The picture scaled to its fitted size and turned, as an image to draw.
    IImage* FittedImage(IImage* file, int fittedWidth, int fittedHeight, int angle);

    IImagingFactory* m_factory = nullptr;
    bool m_comStarted = false;
};

} // namespace picture
