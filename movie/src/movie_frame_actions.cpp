#include "movie_frame_actions.h"

#include "movie_layout.h"
#include "movie_view_window.h"

#include "common/payloads.h"

#include <ce/debug.h>

namespace movie {

namespace {

// The row images of the movie list.
player::ListRowImages MovieListImages() {
    return {movie_image::kPlayedMark, movie_image::kFolderIcon};
}

} // namespace

MovieFrameActions::MovieFrameActions(CWnd& frame)
    : PlayerFrameActions(frame, kMediaVideo, MovieListImages(), L"MOVIE") {}

void MovieFrameActions::SendFlag(uint32_t code, bool flag) {
    const ipc::FlagPayload payload = {static_cast<uint8_t>(flag ? 1 : 0)};
    SendRecord(code, &payload, sizeof payload);
}

void MovieFrameActions::SendRect(uint32_t code, const VideoRect& rect) {
    const ipc::RectPayload payload = {rect.left, rect.top, rect.right, rect.bottom};
    SendRecord(code, &payload, sizeof payload);
}

bool MovieFrameActions::RemoveFile(const CString& path) {
    if (DeleteFileW(path))
        return true;
    NKDbgPrintfW(L"\nMOVIE___DeleteFile %s failed: %lu", static_cast<LPCWSTR>(path),
                 GetLastError());
    return false;
}

void MovieFrameActions::Redraw(const MovieScreen& screen, MovieRedraw what, int index) {
    RedrawMovieScreen(screen, what, index);
}

} // namespace movie
