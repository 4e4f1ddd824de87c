#include <ce/process_start.h>

#include <gtest/gtest.h>

namespace {

TEST(CeCommandLine, QuotesTheImageAndAppendsTheArguments) {
    struct Case {
        const wchar_t* image;
        const wchar_t* arguments;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"\\ResidentFlash\\System\\Hubdeck.exe", L"1",
         L"\"\\ResidentFlash\\System\\Hubdeck.exe\" 1"},
        {L"\\ResidentFlash\\System\\DMB.exe", L"0", L"\"\\ResidentFlash\\System\\DMB.exe\" 0"},
        {L"\\ResidentFlash\\System\\Popup.exe", L"23",
         L"\"\\ResidentFlash\\System\\Popup.exe\" 23"},
        {L"TpegParser.EXE", L"K", L"\"TpegParser.EXE\" K"},
        {L"\\SDMMC DISK\\Trip\\trip.exe", L"", L"\"\\SDMMC DISK\\Trip\\trip.exe\""},
        {L"QarviFakeLogo.exe", nullptr, L"\"QarviFakeLogo.exe\""},
        {L"a.exe", L"two words", L"\"a.exe\" two words"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ce::BuildCeCommandLine(c.image, c.arguments), c.expected) << c.expected;
}

TEST(CeCommandLine, RefusesImagesThatCannotBeQuoted) {
    for (const wchar_t* image : {static_cast<const wchar_t*>(nullptr), L"", L"a\"b.exe"}) {
        SetLastError(0);
        const ce::StartedProgram program = ce::StartProgram(image, L"1");
        EXPECT_FALSE(program);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
}

TEST(CeCommandLine, MissingImageFails) {
    const ce::StartedProgram program = ce::StartProgram(L"\\no such folder\\none.exe", L"1");
    EXPECT_FALSE(program);
    EXPECT_FALSE(program.ready);
}

} // namespace
