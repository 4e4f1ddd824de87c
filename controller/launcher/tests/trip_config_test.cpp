#include "launcher/trip_config.h"

#include <gtest/gtest.h>

#include <string>

namespace launcher {
namespace {

std::string Utf16(const std::wstring& text) {
    std::string bytes = "\xFF\xFE";
    for (wchar_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

TEST(TripConfig, FirstLineIsAPlainFileName) {
    const std::string longest(TripConfig::kMaxLine, 'n');
    const std::string tooLong(TripConfig::kMaxLine + 1, 'n');
    const std::optional<std::wstring> none;
    const struct {
        std::string bytes;
        std::optional<std::wstring> expected;
    } cases[] = {
        {"route.dat", L"route.dat"},
        {"route.dat\n", L"route.dat"},
        {"route.dat\r\nsecond line\r\n", L"route.dat"},
        {"\xEF\xBB\xBFroute.dat\r\n", L"route.dat"},
        {Utf16(L"route.dat\r\nx"), L"route.dat"},
        {longest + "\r\n", std::wstring(TripConfig::kMaxLine, L'n')},
        {tooLong + "\r\n", none},
        {"", none},
        {"\r\n", none},
        {"..\\..\\ResidentFlash\\System\\Controller.exe", none},
        {"sub\\route.dat", none},
        {"sub/route.dat", none},
        {"C:route.dat", none},
        {"..", none},
        {"a..b", none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TripConfig::FileNameFromFirstLine(c.bytes), c.expected) << c.bytes;
}

} // namespace
} // namespace launcher
