#include <ce/module.h>

#include <gtest/gtest.h>

namespace {

TEST(GetProcAddressW, FindsExportsByWideNameAndOrdinal) {
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    ASSERT_NE(kernel, nullptr);
    EXPECT_EQ(GetProcAddressW(kernel, L"GetTickCount"), GetProcAddress(kernel, "GetTickCount"));
    EXPECT_EQ(GetProcAddressW(kernel, L"NoSuchExport"), nullptr);
    EXPECT_EQ(GetProcAddressW(kernel, L"GetTick\u00C7ount"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    EXPECT_EQ(GetProcAddressW(kernel, nullptr), nullptr);

    // An ordinal passes through as GetProcAddress takes it.
    const LPCSTR ordinal = MAKEINTRESOURCEA(1);
    EXPECT_EQ(GetProcAddressW(kernel, MAKEINTRESOURCEW(1)), GetProcAddress(kernel, ordinal));
}

} // namespace
