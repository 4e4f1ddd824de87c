#include <ce/copy_data.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Received {
    int count = 0;
    WPARAM wParam = 0;
    ULONG_PTR code = 0;
    std::vector<uint8_t> bytes;
};
Received g_received;

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_COPYDATA) {
        const auto* record = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        ++g_received.count;
        g_received.wParam = wParam;
        g_received.code = record->dwData;
        const auto* bytes = static_cast<const uint8_t*>(record->lpData);
        g_received.bytes.assign(bytes, bytes + record->cbData);
        return 77;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

TEST(SendCopyData, DeliversTheRecordAndTheAnswer) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"CeCopyDataTest";
    ASSERT_NE(RegisterClassW(&windowClass), 0);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);

    const uint8_t record[] = {1, 2, 3, 250};
    LRESULT answer = 0;
    EXPECT_TRUE(ce::SendCopyData(window, 0xC123, 196, record, sizeof(record), 2000, &answer));
    EXPECT_EQ(answer, 77);
    EXPECT_EQ(g_received.wParam, static_cast<WPARAM>(0xC123));
    EXPECT_EQ(g_received.code, 196u);
    EXPECT_EQ(g_received.bytes, std::vector<uint8_t>(record, record + sizeof(record)));

    // A command record without data (cbData 0, no pointer).
    EXPECT_TRUE(ce::SendCopyData(window, 0, 1036, nullptr, 0, 2000));
    EXPECT_EQ(g_received.code, 1036u);
    EXPECT_TRUE(g_received.bytes.empty());
    EXPECT_EQ(g_received.count, 2);

    EXPECT_FALSE(ce::SendCopyData(nullptr, 0, 1, record, sizeof(record), 2000));
    EXPECT_FALSE(ce::SendCopyData(window, 0, 1, nullptr, 4, 2000));
    EXPECT_EQ(g_received.count, 2);
    DestroyWindow(window);
}

} // namespace
