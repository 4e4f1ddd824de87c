#include "music_loader.h"

#include <ce/debug.h>

#include <afxwin.h>

namespace music {

namespace {

constexpr DWORD kLoaderDelayMs = 1000;

struct LoaderJob {
    HWND window;
    uint32_t number;
    MusicRowImages images;
};

UINT RunLoader(LPVOID parameter) {
    std::unique_ptr<LoaderJob> job(static_cast<LoaderJob*>(parameter));
    Sleep(kLoaderDelayMs);
    auto listing = std::make_unique<CUL2DItemList>(ListMusicFolder(CString(), job->images));
    if (PostMessageW(job->window, kLoaderDoneMessage, job->number,
                     reinterpret_cast<LPARAM>(listing.get())))
        listing.release(); // the window owns it now
    return 0;
}

} // namespace

bool MusicLoader::Start(HWND window, const MusicRowImages& images) {
    const uint32_t number = ++m_started;
    auto* job = new (std::nothrow) LoaderJob{window, number, images};
    if (job == nullptr)
        return false;
    if (AfxBeginThread(RunLoader, job, THREAD_PRIORITY_NORMAL) == nullptr) {
        NKDbgPrintfW(L"\nMUSIC___the list loader did not start: %lu", GetLastError());
        delete job;
        return false;
    }
    return true;
}

std::unique_ptr<CUL2DItemList> MusicLoader::Take(WPARAM wParam, LPARAM lParam) const {
    std::unique_ptr<CUL2DItemList> listing(reinterpret_cast<CUL2DItemList*>(lParam));
    if (static_cast<uint32_t>(wParam) != m_started.load())
        return nullptr;
    return listing;
}

} // namespace music
