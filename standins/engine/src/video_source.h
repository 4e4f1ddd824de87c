// VideoSource: the frames of an AVI file's first video stream, decoded by
// the system's Video for Windows codecs (MS Video 1, Cinepak, MS RLE,
// uncompressed) into device-independent bitmaps. (Wine's Cinepak codec loses
// 4,680-byte blocks with every frame of a clip whose frames change their
// number of strips: the sample clips keep one strip in every frame.)
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

struct IAVIFile;
struct IAVIStream;
struct IGetFrame;

namespace ciplsim {

class VideoSource {
  public:
    // Null when the file has no video stream this platform decodes.
    static std::unique_ptr<VideoSource> Open(const std::wstring& path);
    ~VideoSource();
    VideoSource(const VideoSource&) = delete;
    VideoSource& operator=(const VideoSource&) = delete;

    // The frame shown at positionMs, and when a frame starts.
    long FrameAt(int64_t positionMs) const;
    int64_t StartOf(long frame) const;
    long FrameCount() const { return m_end - m_start; }
    // A packed DIB (header, then the colours and pixels), valid until the
    // next call; null when the frame cannot be decoded.
    const BITMAPINFOHEADER* Frame(long frame);

  private:
    VideoSource() = default;

    IAVIFile* m_file = nullptr;
    IAVIStream* m_stream = nullptr;
    IGetFrame* m_frames = nullptr;
    long m_start = 0;
    long m_end = 0;
};

} // namespace ciplsim
