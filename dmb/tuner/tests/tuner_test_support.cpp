#include "tuner_test_support.h"

#include "dab_frame_format.h"

#include "testing/logs.h"

#include <fstream>
#include <sstream>

namespace tuner_test {

CopyDataWindow::CopyDataWindow(const wchar_t* title) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"HeadUnitTestCopyDataWindow";
    RegisterClassW(&windowClass); // fails harmlessly when already registered
    m_hwnd = CreateWindowExW(0, windowClass.lpszClassName, title, WS_POPUP, 0, 0, 10, 10, nullptr,
                             nullptr, windowClass.hInstance, this);
}

CopyDataWindow::~CopyDataWindow() {
    if (m_hwnd)
        DestroyWindow(m_hwnd);
}

std::vector<CopyDataWindow::Copy> CopyDataWindow::Copies() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_copies;
}

LRESULT CALLBACK CopyDataWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<CopyDataWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_COPYDATA && self != nullptr) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        Copy copy{wParam, data->dwData, {}};
        const auto* bytes = static_cast<const uint8_t*>(data->lpData);
        if (bytes != nullptr)
            copy.bytes.assign(bytes, bytes + data->cbData);
        std::lock_guard<std::mutex> guard(self->m_lock);
        self->m_copies.push_back(std::move(copy));
        return TRUE;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

std::vector<std::string> MiddlewareLog() {
    std::vector<std::string> lines;
    std::ifstream file("\\TEMP\\thintdmb.log");
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

void ClearMiddlewareLog() {
    DeleteFileW(L"\\TEMP\\thintdmb.log");
}

int FindLine(const std::vector<std::string>& log, const std::string& start, int from) {
    for (int i = std::max(from, 0); i < static_cast<int>(log.size()); ++i) {
        if (log[i].compare(0, start.size(), start) == 0)
            return i;
    }
    return -1;
}

bool MiddlewareLogHas(const std::string& line) {
    return FindLine(MiddlewareLog(), line) >= 0;
}

namespace {

void Put(std::vector<uint8_t>& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

std::vector<uint8_t> BitmapHeader(int width, int height, int bits, uint32_t imageBytes,
                                  uint32_t paletteBytes) {
    std::vector<uint8_t> file;
    const uint32_t offset = 14 + 40 + paletteBytes;
    file.push_back('B');
    file.push_back('M');
    Put(file, offset + imageBytes, 4);
    Put(file, 0, 4);
    Put(file, offset, 4);
    Put(file, 40, 4);
    Put(file, static_cast<uint32_t>(width), 4);
    Put(file, static_cast<uint32_t>(height), 4);
    Put(file, 1, 2);
    Put(file, static_cast<uint32_t>(bits), 2);
    Put(file, 0, 4);
    Put(file, imageBytes, 4);
    Put(file, 2835, 4);
    Put(file, 2835, 4);
    Put(file, paletteBytes / 4, 4);
    Put(file, 0, 4);
    return file;
}

} // namespace

std::vector<uint8_t> BitmapFile(int width, int height, uint32_t rgb) {
    const uint32_t row = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    std::vector<uint8_t> file = BitmapHeader(width, height, 24, row * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            file.push_back(static_cast<uint8_t>(rgb));
            file.push_back(static_cast<uint8_t>(rgb >> 8));
            file.push_back(static_cast<uint8_t>(rgb >> 16));
        }
        file.insert(file.end(), row - width * 3, 0);
    }
    return file;
}

std::vector<uint8_t> WideOneBitBitmap(int width) {
    const uint32_t row = ((static_cast<uint32_t>(width) + 31) / 32) * 4;
    std::vector<uint8_t> file = BitmapHeader(width, 1, 1, row, 8);
    Put(file, 0x000000, 4);
    Put(file, 0xFFFFFF, 4);
    file.insert(file.end(), row, 0x55);
    return file;
}

std::vector<uint8_t> DabStream(const std::vector<DabItem>& items) {
    std::vector<uint8_t> stream;
    for (const DabItem& item : items) {
        const auto type = item.kind == DabItem::kLabel   ? dab_frames::kDabLabel
                          : item.kind == DabItem::kSlide ? dab_frames::kDabSlide
                                                         : dab_frames::kDabAudio;
        dab_frames::AppendFrame(stream, type, item.payload.data(),
                                static_cast<uint32_t>(item.payload.size()));
    }
    return stream;
}

DabItem Label(const std::string& utf8) {
    return {DabItem::kLabel, std::vector<uint8_t>(utf8.begin(), utf8.end())};
}

DabItem Slide(const std::vector<uint8_t>& picture) {
    return {DabItem::kSlide, picture};
}

DabItem Audio(size_t bytes) {
    return {DabItem::kAudio, std::vector<uint8_t>(bytes, 0x5A)};
}

} // namespace tuner_test
