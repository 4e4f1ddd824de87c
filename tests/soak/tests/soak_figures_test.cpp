// The soak's judgement of its samples: processes folded by program name,
// growth against the bounds, programs gone or doubled, closes and deaths,
// and the table that says "n/a" for a figure not available.
#include "soak_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using soak::Figures;
using soak::ProcessFigures;
using soak::ProgramFigures;

Figures Values(uint64_t handles, uint64_t gdi, uint64_t windows, uint64_t threads,
               uint64_t privateBytes) {
    Figures f;
    f[soak::kHandles] = handles;
    f[soak::kGdiObjects] = gdi;
    f[soak::kWindows] = windows;
    f[soak::kThreads] = threads;
    f[soak::kPrivateBytes] = privateBytes;
    return f; // USER objects not available
}

ProcessFigures Process(const wchar_t* name, uint32_t id, Figures figures) {
    return {name, id, figures};
}

TEST(SoakFiguresTest, ProcessesOfOneNameFoldIntoOneProgramWhateverTheCase) {
    const auto programs = soak::FoldByProgram({
        Process(L"Music.exe", 10, Values(100, 40, 5, 4, 1000)),
        Process(L"Controller.exe", 11, Values(200, 10, 3, 6, 2000)),
        Process(L"MUSIC.EXE", 12, Values(1, 2, 3, 4, 5)),
    });
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_EQ(programs[0].name, L"Controller.exe");
    EXPECT_EQ(programs[1].name, L"Music.exe");
    EXPECT_EQ(programs[1].processes, 2u);
    EXPECT_EQ(programs[1].figures[soak::kHandles], 101u);
    EXPECT_EQ(programs[1].figures[soak::kPrivateBytes], 1005u);
    EXPECT_FALSE(programs[1].figures[soak::kUserObjects]) << "not available stays so";
}

TEST(SoakFiguresTest, AFigureUnavailableForOneProcessIsUnavailableForItsProgram) {
    Figures partial = Values(5, 5, 5, 5, 5);
    partial[soak::kGdiObjects].reset();
    const auto programs = soak::FoldByProgram(
        {Process(L"DMB.exe", 1, Values(1, 1, 1, 1, 1)), Process(L"DMB.exe", 2, partial)});
    ASSERT_EQ(programs.size(), 1u);
    EXPECT_FALSE(programs[0].figures[soak::kGdiObjects]);
    EXPECT_EQ(programs[0].figures[soak::kThreads], 6u);
}

ProgramFigures Program(const wchar_t* name, Figures figures, size_t processes = 1) {
    return {name, processes, figures};
}

TEST(SoakFiguresTest, GrowthWithinItsBoundIsNoFaultBeyondItIs) {
    const soak::Bounds& bounds = soak::DefaultBounds();
    struct Case {
        const char* name;
        Figures last;
        size_t faults;
    };
    const Figures base = Values(100, 50, 6, 5, 8u << 20);
    const Case cases[] = {
        {"unchanged", base, 0},
        {"shrunk", Values(90, 40, 5, 4, 7u << 20), 0},
        {"at every bound",
         Values(100 + bounds[soak::kHandles], 50 + bounds[soak::kGdiObjects],
                6 + bounds[soak::kWindows], 5 + bounds[soak::kThreads],
                (8u << 20) + bounds[soak::kPrivateBytes]),
         0},
        {"a handle beyond", Values(101 + bounds[soak::kHandles], 50, 6, 5, 8u << 20), 1},
        {"GDI and threads beyond",
         Values(100, 51 + bounds[soak::kGdiObjects], 6, 6 + bounds[soak::kThreads], 8u << 20), 2},
        {"memory beyond", Values(100, 50, 6, 5, (8u << 20) + bounds[soak::kPrivateBytes] + 1), 1},
    };
    for (const Case& c : cases) {
        const auto growth = soak::CompareSamples({Program(L"Hubdeck.exe", base)},
                                                 {Program(L"Hubdeck.exe", c.last)}, bounds);
        ASSERT_EQ(growth.size(), 1u) << c.name;
        EXPECT_EQ(growth[0].faults.size(), c.faults) << c.name;
        EXPECT_EQ(growth[0].growth[soak::kHandles],
                  static_cast<int64_t>(*c.last[soak::kHandles]) - 100)
            << c.name;
        EXPECT_FALSE(growth[0].growth[soak::kUserObjects]) << c.name;
    }
}

TEST(SoakFiguresTest, AProgramGoneOrInMoreProcessesAtTheEndIsAFaultOneThatCameIsNot) {
    const Figures f = Values(10, 10, 1, 1, 1000);
    const auto growth = soak::CompareSamples(
        {Program(L"Controller.exe", f), Program(L"Traviq.exe", f), Program(L"Music.exe", f)},
        {Program(L"Controller.exe", f), Program(L"music.exe", f, 2), Program(L"Popup.exe", f)},
        soak::DefaultBounds());
    ASSERT_EQ(growth.size(), 4u);
    EXPECT_EQ(growth[0].name, L"Controller.exe");
    EXPECT_TRUE(growth[0].faults.empty());
    EXPECT_EQ(growth[1].name, L"Music.exe");
    ASSERT_EQ(growth[1].faults.size(), 1u);
    EXPECT_NE(growth[1].faults[0].find("2 processes"), std::string::npos);
    EXPECT_EQ(growth[2].name, L"Popup.exe");
    EXPECT_TRUE(growth[2].faults.empty()) << "started after the base: nothing to compare";
    EXPECT_FALSE(growth[2].base);
    EXPECT_EQ(growth[3].name, L"Traviq.exe");
    ASSERT_EQ(growth[3].faults.size(), 1u);
    EXPECT_NE(growth[3].faults[0].find("not at the end"), std::string::npos);
}

TEST(SoakFiguresTest, OnlyAClosesExitCodesAreNoDeath) {
    EXPECT_FALSE(soak::IsDeath({L"DMB.exe", 1, 1})) << "the GUI frame's close";
    EXPECT_FALSE(soak::IsDeath({L"Qarvi_DMU.exe", 1, 0})) << "a stand-in's close";
    EXPECT_TRUE(soak::IsDeath({L"DMB.exe", 1, 0xC0000005})) << "an access violation";
    EXPECT_TRUE(soak::IsDeath({L"Music.exe", 1, 3})) << "abort()";
    EXPECT_TRUE(soak::IsDeath({L"Music.exe", 1, 0x80000003})) << "a breakpoint";
}

TEST(SoakFiguresTest, TheTableShowsStartEndGrowthAndNotAvailable) {
    const soak::Bounds& bounds = soak::DefaultBounds();
    const auto growth =
        soak::CompareSamples({Program(L"Hubdeck.exe", Values(100, 50, 6, 5, 2048 * 1024))},
                             {Program(L"Hubdeck.exe", Values(103, 50, 6, 5, 2050 * 1024))}, bounds);
    const std::string table = soak::FormatTable(growth, bounds, 26, 1014);
    EXPECT_NE(table.find("after switch 26"), std::string::npos) << table;
    EXPECT_NE(table.find("after switch 1014"), std::string::npos) << table;
    EXPECT_NE(table.find("| Hubdeck.exe | 1 -> 1 | 100 -> 103 (+3) | 50 -> 50 (+0) | n/a | "
                         "6 -> 6 (+0) | 5 -> 5 (+0) | 2048 -> 2050 (+2) |"),
              std::string::npos)
        << table;
    EXPECT_EQ(table.find("FAULT"), std::string::npos) << table;

    const auto leaking =
        soak::CompareSamples({Program(L"Music.exe", Values(100, 50, 6, 5, 0))},
                             {Program(L"Music.exe", Values(100, 90, 6, 5, 0))}, bounds);
    EXPECT_NE(
        soak::FormatTable(leaking, bounds, 26, 1014).find("FAULT: Music.exe: GDI grew by +40"),
        std::string::npos);
}

TEST(SoakFiguresTest, AHandleFaultNamesTheKindsOfHandleThatGrew) {
    ProcessFigures before = Process(L"Controller.exe", 1, Values(100, 50, 6, 5, 0));
    before.handleKinds = {{"Event", 20}, {"File", 10}, {"Thread", 5}};
    ProcessFigures after = Process(L"Controller.exe", 1, Values(140, 50, 6, 5, 0));
    after.handleKinds = {{"Event", 50}, {"File", 9}, {"Key", 2}, {"Thread", 5}};
    const auto growth = soak::CompareSamples(soak::FoldByProgram({before}),
                                             soak::FoldByProgram({after}), soak::DefaultBounds());
    ASSERT_EQ(growth.size(), 1u);
    ASSERT_EQ(growth[0].faults.size(), 1u);
    EXPECT_EQ(growth[0].faults[0],
              "Controller.exe: handles grew by +40, bound +24 (Event +30, Key +2)");
}

} // namespace
