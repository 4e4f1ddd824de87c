// Benchmark: a full repaint of a six-row page of the song list (composed
// in a surface of the list's own size, then copied out in one SRCCOPY, as
// the window's paint and every list redraw do) against one 800x480 BitBlt
// of the same screen surface. The ratio is what one list redraw costs in
// whole-screen copies; it is printed, never asserted.
//
// Usage: list_bench [repaints]   (default 300)
#include "song_list.h"

#include "common/storage_paths.h"
#include "ui/mem_dc.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

double NowMs() {
    static const LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 300;
    if (AddFontResourceExW(storage::kFontFile, FR_PRIVATE, nullptr) == 0)
        fprintf(stderr, "list_bench: the unit's font is missing; a fallback font draws\n");
    CUL2DImageTable& images = SongListImages();
    images.LoadImages();

    CClientDC screenDc(nullptr);
    CUL2DMemDC screen, copy;
    if (!screen.Create(&screenDc, 800, 480) || !copy.Create(&screenDc, 800, 480)) {
        fprintf(stderr, "list_bench: no 800x480 surface\n");
        return 1;
    }
    copy.FillSolidRect(0, 0, 800, 480, RGB(0x18, 0x21, 0x2B));

    CUL2DItemList songs;
    FillSongs(songs, 200);
    CUL2DList list;
    LayOutSongList(list);
    list.SetImageTable(&images);
    list.m_pItemList = &songs;
    const int pages = list.GetPageCount();

    // One of each first, so fonts and bitmaps are made before timing.
    list.Redraw(&screen);
    screen.BitBlt(0, 0, 800, 480, &copy, 0, 0, SRCCOPY);
    GdiFlush();

    double start = NowMs();
    for (int i = 0; i < rounds; ++i) {
        list.SetTopIndex(list.GetPageTop(i % pages));
        list.Redraw(&screen);
    }
    GdiFlush();
    const double repaintMs = (NowMs() - start) / rounds;

    start = NowMs();
    for (int i = 0; i < rounds; ++i)
        screen.BitBlt(0, 0, 800, 480, &copy, 0, 0, SRCCOPY);
    GdiFlush();
    const double copyMs = (NowMs() - start) / rounds;

    printf("\nlist page repaint (6 rows, %d pages): %.3f ms\n", pages, repaintMs);
    printf("800x480 BitBlt of the screen surface: %.3f ms\n", copyMs);
    printf("ratio repaint / BitBlt: %.2f\n", copyMs > 0 ? repaintMs / copyMs : 0.0);
    return 0;
}
