#include "video_source.h"

#include <vfw.h>

#include <algorithm>

namespace ciplsim {

std::unique_ptr<VideoSource> VideoSource::Open(const std::wstring& path) {
    std::unique_ptr<VideoSource> source(new VideoSource());
    AVIFileInit();
    if (AVIFileOpenW(&source->m_file, path.c_str(), OF_READ | OF_SHARE_DENY_NONE, nullptr) != 0) {
        source->m_file = nullptr;
        return nullptr;
    }
    if (AVIFileGetStream(source->m_file, &source->m_stream, streamtypeVIDEO, 0) != 0) {
        source->m_stream = nullptr;
        return nullptr;
    }
    source->m_start = AVIStreamStart(source->m_stream);
    source->m_end = AVIStreamEnd(source->m_stream);
    // Whatever bitmap the codec gives: StretchDIBits draws every one.
    source->m_frames = AVIStreamGetFrameOpen(source->m_stream, nullptr);
    if (source->m_frames == nullptr || source->m_end <= source->m_start)
        return nullptr;
    return source;
}

VideoSource::~VideoSource() {
    if (m_frames != nullptr)
        AVIStreamGetFrameClose(m_frames);
    if (m_stream != nullptr)
        AVIStreamRelease(m_stream);
    if (m_file != nullptr)
        AVIFileRelease(m_file);
    AVIFileExit();
}

long VideoSource::FrameAt(int64_t positionMs) const {
    const long frame = AVIStreamTimeToSample(m_stream, static_cast<LONG>(positionMs));
    return std::max(m_start, std::min(frame, m_end - 1));
}

int64_t VideoSource::StartOf(long frame) const {
    return AVIStreamSampleToTime(m_stream, frame);
}

const BITMAPINFOHEADER* VideoSource::Frame(long frame) {
    return static_cast<const BITMAPINFOHEADER*>(AVIStreamGetFrame(m_frames, frame));
}

} // namespace ciplsim
