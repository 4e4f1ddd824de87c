// CString at its edges: empty strings, ranges outside the string,
// searches that start past the end, replacing with nothing, formatting.
#include <afxwin.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

namespace {

struct SliceCase {
    const char* name;
    const wchar_t* text;
    CString (*slice)(const CString&);
    const wchar_t* expected;
};

TEST(CStringTest, MidLeftRightClampToTheString) {
    const SliceCase cases[] = {
        {"Mid(1,2)", L"abcdef", [](const CString& s) { return s.Mid(1, 2); }, L"bc"},
        {"Mid(4,10) cut at the end", L"abcdef", [](const CString& s) { return s.Mid(4, 10); },
         L"ef"},
        {"Mid(6) at the end", L"abcdef", [](const CString& s) { return s.Mid(6); }, L""},
        {"Mid(9) past the end", L"abcdef", [](const CString& s) { return s.Mid(9); }, L""},
        {"Mid(9,2) past the end", L"abcdef", [](const CString& s) { return s.Mid(9, 2); }, L""},
        {"Mid(-3,2) negative start", L"abcdef", [](const CString& s) { return s.Mid(-3, 2); },
         L"ab"},
        {"Mid(2,-1) negative count", L"abcdef", [](const CString& s) { return s.Mid(2, -1); }, L""},
        {"Mid(2,INT_MAX) no overflow", L"abcdef",
         [](const CString& s) { return s.Mid(2, INT_MAX); }, L"cdef"},
        {"Mid(0,1) of empty", L"", [](const CString& s) { return s.Mid(0, 1); }, L""},
        {"Left(3)", L"abcdef", [](const CString& s) { return s.Left(3); }, L"abc"},
        {"Left(99)", L"abcdef", [](const CString& s) { return s.Left(99); }, L"abcdef"},
        {"Left(-1)", L"abcdef", [](const CString& s) { return s.Left(-1); }, L""},
        {"Right(2)", L"abcdef", [](const CString& s) { return s.Right(2); }, L"ef"},
        {"Right(99)", L"abcdef", [](const CString& s) { return s.Right(99); }, L"abcdef"},
        {"Right(-1)", L"abcdef", [](const CString& s) { return s.Right(-1); }, L""},
        {"Right(1) of empty", L"", [](const CString& s) { return s.Right(1); }, L""},
    };
    for (const SliceCase& c : cases) {
        const CString result = c.slice(CString(c.text));
        EXPECT_STREQ(static_cast<LPCWSTR>(result), c.expected) << c.name;
        EXPECT_EQ(result.GetLength(), static_cast<int>(wcslen(c.expected))) << c.name;
    }
}

TEST(CStringTest, FindAndReverseFind) {
    const CString s(L"a/b/c");
    struct {
        const char* name;
        int actual;
        int expected;
    } cases[] = {
        {"Find char", s.Find(L'/'), 1},
        {"Find char from 2", s.Find(L'/', 2), 3},
        {"Find char from the last index", s.Find(L'c', 4), 4},
        {"Find char from the end", s.Find(L'/', 5), -1},
        {"Find char from past the end", s.Find(L'/', 50), -1},
        {"Find char from a negative start", s.Find(L'/', -1), -1},
        {"Find missing char", s.Find(L'x'), -1},
        {"Find string", s.Find(L"b/c"), 2},
        {"Find string from past it", s.Find(L"b/c", 3), -1},
        {"Find string from past the end", s.Find(L"a", 6), -1},
        {"Find empty string at the end", s.Find(L"", 5), 5},
        {"Find null string", s.Find(static_cast<LPCWSTR>(nullptr)), -1},
        {"Find in empty", CString().Find(L'a'), -1},
        {"ReverseFind", s.ReverseFind(L'/'), 3},
        {"ReverseFind missing", s.ReverseFind(L'x'), -1},
        {"ReverseFind in empty", CString().ReverseFind(L'/'), -1},
        {"ReverseFind of the terminator", s.ReverseFind(L'\0'), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(CStringTest, ReplaceCountsAndHandlesEmptyParts) {
    struct {
        const char* name;
        const wchar_t* text;
        const wchar_t* from;
        const wchar_t* to;
        int count;
        const wchar_t* expected;
    } cases[] = {
        {"longer", L"a.b.c", L".", L"::", 2, L"a::b::c"},
        {"with empty removes", L"\\SDMMC DISK\\x", L"\\", L"", 2, L"SDMMC DISKx"},
        {"with null removes", L"aXbX", L"X", nullptr, 2, L"ab"},
        {"empty old does nothing", L"abc", L"", L"x", 0, L"abc"},
        {"not found", L"abc", L"z", L"y", 0, L"abc"},
        {"non-overlapping", L"aaaa", L"aa", L"b", 2, L"bb"},
        {"in empty", L"", L"a", L"b", 0, L""},
        {"whole", L"abc", L"abc", L"", 1, L""},
    };
    for (const auto& c : cases) {
        CString s(c.text);
        EXPECT_EQ(s.Replace(c.from, c.to), c.count) << c.name;
        EXPECT_STREQ(static_cast<LPCWSTR>(s), c.expected) << c.name;
    }
    CString chars(L"a-b-c");
    EXPECT_EQ(chars.Replace(L'-', L'+'), 2);
    EXPECT_STREQ(static_cast<LPCWSTR>(chars), L"a+b+c");
}

TEST(CStringTest, FormatTakesWideStringsAndNumbers) {
    CString s;
    s.Format(L"%ls=%d", L"volume", -18);
    EXPECT_STREQ(static_cast<LPCWSTR>(s), L"volume=-18");
    // MFC's wide formatting: %s is a wide string as well.
    s.Format(L"[%s]", L"\xD55C\xAE00");
    EXPECT_STREQ(static_cast<LPCWSTR>(s), L"[\xD55C\xAE00]");
    s.Format(L"%hs %u %05.1f %x", "narrow", 7u, 87.5, 0xBEEF);
    EXPECT_STREQ(static_cast<LPCWSTR>(s), L"narrow 7 087.5 beef");
    s.Format(L"");
    EXPECT_TRUE(s.IsEmpty());

    // A string formatted from itself.
    s = L"abc";
    s.Format(L"%ls%ls", static_cast<LPCWSTR>(s), static_cast<LPCWSTR>(s));
    EXPECT_STREQ(static_cast<LPCWSTR>(s), L"abcabc");

    // Longer than any small buffer.
    const std::wstring longText(5000, L'x');
    s.Format(L"%ls!", longText.c_str());
    EXPECT_EQ(s.GetLength(), 5001);
    EXPECT_EQ(s[5000], L'!');

    s.AppendFormat(L"%d", 12);
    EXPECT_EQ(s.Right(3), CString(L"!12"));
}

TEST(CStringTest, CompareNoCaseAndOperators) {
    EXPECT_EQ(CString(L"Music.MP3").Right(4).CompareNoCase(L".mp3"), 0);
    EXPECT_LT(CString(L"abc").CompareNoCase(L"ABD"), 0);
    EXPECT_GT(CString(L"b").CompareNoCase(L"A"), 0);
    EXPECT_EQ(CString().CompareNoCase(L""), 0);
    EXPECT_EQ(CString().CompareNoCase(nullptr), 0);
    EXPECT_NE(CString(L"a").Compare(L"A"), 0);

    CString path = L"\\SDMMC DISK";
    path += L'\\';
    path += CString(L"Music");
    EXPECT_TRUE(path == L"\\SDMMC DISK\\Music");
    EXPECT_TRUE(CString(L"x") + L"y" + L'z' == CString(L"xyz"));
    EXPECT_TRUE(L"a" + CString(L"b") != L"ab ");
    EXPECT_EQ(CString(L'-', 3), CString(L"---"));
    EXPECT_EQ(CString(L'-', 0).GetLength(), 0);
    EXPECT_EQ(CString(static_cast<LPCWSTR>(nullptr)).GetLength(), 0);
    EXPECT_STREQ(static_cast<LPCWSTR>(CString("ascii")), L"ascii");

    // The empty string is still a terminated C string.
    const CString empty;
    EXPECT_STREQ(static_cast<LPCWSTR>(empty), L"");
    EXPECT_EQ(empty.GetAt(0), L'\0');
    EXPECT_EQ(empty[5], L'\0');
}

TEST(CStringTest, GetBufferAndReleaseBuffer) {
    CString s;
    LPWSTR buffer = s.GetBuffer(10);
    wcscpy(buffer, L"written");
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 7);
    EXPECT_STREQ(static_cast<LPCWSTR>(s), L"written");

    buffer = s.GetBuffer();
    buffer[3] = L'\0';
    s.ReleaseBuffer();
    EXPECT_EQ(s, CString(L"wri"));

    buffer = s.GetBuffer(4);
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, CString(L"wr"));

    // A length past the buffer is cut at the buffer.
    s.GetBuffer(3);
    s.ReleaseBuffer(1000);
    EXPECT_LE(s.GetLength(), 1000);
    EXPECT_EQ(s.Left(2), CString(L"wr"));

    CString empty;
    empty.GetBuffer(0);
    empty.ReleaseBuffer();
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(CStringTest, SurvivesBytewiseMoves) {
    // Records holding a CString are sorted with qsort by some programs.
    std::vector<CString> names = {L"delta", L"alpha", L"charlie", L"bravo"};
    qsort(names.data(), names.size(), sizeof(CString), [](const void* a, const void* b) {
        return static_cast<const CString*>(a)->Compare(*static_cast<const CString*>(b));
    });
    EXPECT_EQ(names[0], CString(L"alpha"));
    EXPECT_EQ(names[3], CString(L"delta"));
    names[0] += L"!";
    EXPECT_EQ(names[0], CString(L"alpha!"));
}

TEST(CStringTest, EditingOperations) {
    CString s(L"  padded \t");
    s.Trim();
    EXPECT_EQ(s, CString(L"padded"));
    s.Insert(0, L"[");
    s.Insert(99, L']');
    EXPECT_EQ(s, CString(L"[padded]"));
    EXPECT_EQ(s.Delete(1, 3), 5);
    EXPECT_EQ(s, CString(L"[ded]"));
    EXPECT_EQ(s.Delete(4, 10), 4);
    EXPECT_EQ(s.Remove(L'd'), 2);
    EXPECT_EQ(s, CString(L"[e"));
    EXPECT_EQ(CString(L"MiXeD").MakeLower(), CString(L"mixed"));
    EXPECT_EQ(CString(L"MiXeD").MakeUpper(), CString(L"MIXED"));
    EXPECT_EQ(CString(L"abc").MakeReverse(), CString(L"cba"));
    EXPECT_EQ(CString(L"xxaxx").Trim(L'x'), CString(L"a"));
    EXPECT_EQ(CString(L"a.mp3").FindOneOf(L".,"), 1);
}

} // namespace
