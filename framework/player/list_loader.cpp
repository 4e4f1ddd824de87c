#include "player/list_loader.h"

#include <ce/debug.h>

#include <afxwin.h>

namespace player {

namespace {

constexpr DWORD kLoaderDelayMs = 1000;

struct LoaderJob {
    HWND window;
    uint32_t number;
    MediaType type;
    ListRowImages images;
};

UINT RunLoader(LPVOID parameter) {
    std::unique_ptr<LoaderJob> job(static_cast<LoaderJob*>(parameter));
    Sleep(kLoaderDelayMs);
    auto listing =
        std::make_unique<CUL2DItemList>(ListMediaFolder(CString(), job->type, job->images));
    if (PostMessageW(job->window, kLoaderDoneMessage, job->number,
                     reinterpret_cast<LPARAM>(listing.get())))
        listing.release(); // the window owns it now
    return 0;
}

} // namespace

bool ListLoader::Start(HWND window, MediaType type, const ListRowImages& images) {
    const uint32_t number = ++m_started;
    auto* job = new (std::nothrow) LoaderJob{window, number, type, images};
    if (job == nullptr)
        return false;
    if (AfxBeginThread(RunLoader, job, THREAD_PRIORITY_NORMAL) == nullptr) {
        NKDbgPrintfW(L"\nthe list loader did not start: %lu", GetLastError());
        delete job;
        return false;
    }
    return true;
}

std::unique_ptr<CUL2DItemList> ListLoader::Take(WPARAM wParam, LPARAM lParam) const {
    std::unique_ptr<CUL2DItemList> listing(reinterpret_cast<CUL2DItemList*>(lParam));
    if (static_cast<uint32_t>(wParam) != m_started.load())
        return nullptr;
    return listing;
}

} // namespace player
