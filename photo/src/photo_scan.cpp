#include "photo_scan.h"

#include "photo_folder_map.h"

#include <ce/debug.h>

#include <afxwin.h>

namespace photo {

namespace {

struct ScanJob {
    HWND window;
    uint32_t number;
    bool sd;
    bool usb;
    std::shared_ptr<std::atomic<bool>> cancel;
};

UINT RunScan(LPVOID parameter) {
    std::unique_ptr<ScanJob> job(static_cast<ScanJob*>(parameter));
    auto map =
        std::make_unique<CUL2DItemList>(BuildFolderMap(job->sd, job->usb, job->cancel.get()));
    if (job->cancel->load())
        return 0;
    if (PostMessageW(job->window, kScanDoneMessage, job->number,
                     reinterpret_cast<LPARAM>(map.get())))
        map.release(); // the window owns it now
    return 0;
}

} // namespace

PhotoScanner::~PhotoScanner() {
    StopRunning();
}

void PhotoScanner::StopRunning() {
    if (m_cancel)
        m_cancel->store(true);
}

bool PhotoScanner::Start(HWND window, bool sd, bool usb) {
    StopRunning();
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    const uint32_t number = ++m_started;
    auto* job = new (std::nothrow) ScanJob{window, number, sd, usb, m_cancel};
    if (job == nullptr)
        return false;
    if (AfxBeginThread(RunScan, job, THREAD_PRIORITY_NORMAL) == nullptr) {
        NKDbgPrintfW(L"\nPHOTO___the folder scan did not start: %lu", GetLastError());
        delete job;
        return false;
    }
    return true;
}

std::unique_ptr<CUL2DItemList> PhotoScanner::Take(WPARAM wParam, LPARAM lParam) const {
    std::unique_ptr<CUL2DItemList> map(reinterpret_cast<CUL2DItemList*>(lParam));
    if (static_cast<uint32_t>(wParam) != m_started.load())
        return nullptr;
    return map;
}

} // namespace photo
