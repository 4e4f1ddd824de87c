// The command texts the library sends, and how replies come back.
#include "engine_commands.h"
#include "fake_manager.h"

#include <gtest/gtest.h>

#include <functional>

using namespace avplay;
using avplaytest::FakeManager;
using avplaytest::ScriptedAnswer;

namespace {

TEST(EngineCommands, CommandTexts) {
    wchar_t reply[64];
    int32_t out = 5;
    const struct {
        const char* name;
        std::function<HRESULT(FakeManager*)> send;
        const wchar_t* session;
        const wchar_t* text;
    } cases[] = {
        {"select session", [](FakeManager* m) { return EngineSelectSession(m, L"0"); }, L"0",
         L"select session 0"},
        {"select session without name",
         [](FakeManager* m) { return EngineSelectSession(m, nullptr); }, L"(null)",
         L"select session"},
        {"open file",
         [&](FakeManager* m) {
             return EngineOpen(m, nullptr, L"file", L"\\SDMMC DISK\\a.mp3", reply, 64, &out);
         },
         L"(null)", L"open file \"\\SDMMC DISK\\a.mp3\""},
        {"open url",
         [](FakeManager* m) {
             return EngineOpen(m, nullptr, L"url", L"http://x/y", nullptr, 0, nullptr);
         },
         L"(null)", L"open url \"http://x/y\""},
        {"close", [](FakeManager* m) { return EngineClose(m, nullptr, nullptr, nullptr); },
         L"(null)", L"close"},
        {"close subtitle",
         [](FakeManager* m) { return EngineClose(m, nullptr, L"exsubtitle", L"a.srt"); }, L"(null)",
         L"close exsubtitle \"a.srt\""},
        {"play", [](FakeManager* m) { return EnginePlay(m, nullptr); }, L"(null)", L"play"},
        {"pause", [](FakeManager* m) { return EnginePause(m, nullptr); }, L"(null)", L"pause"},
        {"resume", [](FakeManager* m) { return EngineResume(m, nullptr); }, L"(null)", L"resume"},
        {"stop", [](FakeManager* m) { return EngineStop(m, nullptr, nullptr); }, L"(null)",
         L"stop"},
        {"stop name", [](FakeManager* m) { return EngineStop(m, nullptr, L"record"); }, L"(null)",
         L"stop record"},
        {"start", [](FakeManager* m) { return EngineStart(m, nullptr, L"record", nullptr); },
         L"(null)", L"start record"},
        {"start text", [](FakeManager* m) { return EngineStart(m, nullptr, L"record", L"x"); },
         L"(null)", L"start record \"x\""},
        {"select service", [](FakeManager* m) { return EngineSelect(m, nullptr, L"service", 0); },
         L"(null)", L"select service 0"},
        {"set int", [](FakeManager* m) { return EngineSetInt(m, nullptr, L"position", 30000); },
         L"(null)", L"set position 30000"},
        {"set text",
         [](FakeManager* m) { return EngineSetText(m, nullptr, L"equalization", L"Rock&Roll"); },
         L"(null)", L"set equalization \"Rock&Roll\""},
        {"setarray in a named session",
         [](FakeManager* m) { return EngineSetArray(m, L"3", L"videorect", L"0 0 800 480"); }, L"3",
         L"setarray videorect 0 0 800 480"},
        {"show number",
         [&](FakeManager* m) { return EngineShow(m, nullptr, L"device", 0, reply, 64, nullptr); },
         L"(null)", L"show device 0"},
        {"show negative",
         [](FakeManager* m) { return EngineShow(m, nullptr, L"device", -1, nullptr, 0, nullptr); },
         L"(null)", L"show device"},
        {"restore service",
         [](FakeManager* m) { return EngineRestoreService(m, nullptr, L"D:\\x\\"); }, L"(null)",
         L"restoreservice \"D:\\x\\\""},
    };
    for (const auto& c : cases) {
        FakeManager manager;
        EXPECT_EQ(c.send(&manager), S_OK) << c.name;
        ASSERT_EQ(manager.calls.size(), 1u) << c.name;
        EXPECT_EQ(manager.calls[0].command, c.text) << c.name;
        EXPECT_EQ(manager.calls[0].session, c.session) << c.name;
    }
}

TEST(EngineCommands, MissingArgumentsAreRefusedWithoutACommand) {
    FakeManager manager;
    wchar_t reply[8];
    int value = 0, minimum = 0, maximum = 0, step = 0;
    EXPECT_EQ(EnginePlay(nullptr, nullptr), E_POINTER);
    EXPECT_EQ(EngineOpen(&manager, nullptr, L"file", nullptr, nullptr, 0, nullptr), E_POINTER);
    EXPECT_EQ(EngineGetInt(&manager, nullptr, nullptr, &value), E_POINTER);
    EXPECT_EQ(EngineSetText(&manager, nullptr, L"equalization", nullptr), E_POINTER);
    EXPECT_EQ(EngineGetRange(&manager, nullptr, L"volume", &minimum, nullptr, &step), E_POINTER);
    EXPECT_EQ(EngineShow(&manager, nullptr, L"device", 0, reply, 0, nullptr), E_POINTER);
    EXPECT_EQ(EngineShow(&manager, nullptr, L"device", 0, nullptr, 8, nullptr), E_POINTER);
    EXPECT_TRUE(manager.calls.empty());
    (void)maximum;
}

TEST(EngineCommands, LongPathIsSentWhole) {
    FakeManager manager;
    const std::wstring path = L"\\SDMMC DISK\\" + std::wstring(300, L'p') + L".mp3";
    EXPECT_EQ(EngineOpen(&manager, nullptr, L"file", path.c_str(), nullptr, 0, nullptr), S_OK);
    ASSERT_EQ(manager.calls.size(), 1u);
    EXPECT_EQ(manager.calls[0].command, L"open file \"" + path + L"\"");
}

TEST(EngineCommands, OpenClearsTheOutValueAndPassesTheReply) {
    FakeManager manager;
    manager.answers[L"open file \"a\""] = {S_OK, L"ignored", 0};
    wchar_t reply[4096];
    int32_t out = 77;
    EXPECT_EQ(EngineOpen(&manager, nullptr, L"file", L"a", reply, 4096, &out), S_OK);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(manager.calls[0].capacity, 4096);
    EXPECT_TRUE(manager.calls[0].hasOutValue);
}

TEST(EngineCommands, GetIntReadsTheReplyAsANumber) {
    const struct {
        const char* name;
        ScriptedAnswer answer;
        HRESULT result;
        int value;
    } cases[] = {
        {"a number", {S_OK, L"83000"}, S_OK, 83000},
        {"not a number gives 0", {S_OK, L"soon"}, S_OK, 0},
        {"negative", {S_OK, L"-1"}, S_OK, -1},
        {"engine failure leaves the int", {E_FAIL, L"5"}, E_FAIL, 42},
        {"engine's own failure code",
         {static_cast<HRESULT>(0x80070002), L""},
         static_cast<HRESULT>(0x80070002),
         42},
    };
    for (const auto& c : cases) {
        FakeManager manager;
        manager.answers[L"get position"] = c.answer;
        int value = 42;
        EXPECT_EQ(EngineGetInt(&manager, nullptr, L"position", &value), c.result) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
        EXPECT_EQ(manager.calls[0].capacity, kIntReplyUnits) << c.name;
    }
}

TEST(EngineCommands, GetRangeReadsThreeNumbers) {
    const struct {
        const char* name;
        const wchar_t* reply;
        HRESULT result;
        int minimum, maximum, step;
    } cases[] = {
        {"three numbers", L"0 100 1", S_OK, 0, 100, 1},
        {"negative minimum", L"-10000 0 100", S_OK, -10000, 0, 100},
        {"only two fill those two", L"0 30", E_FAIL, 0, 30, 9},
        {"no number", L"none", E_FAIL, 7, 8, 9},
    };
    for (const auto& c : cases) {
        FakeManager manager;
        manager.answers[L"getrange volume"] = {S_OK, c.reply};
        int minimum = 7, maximum = 8, step = 9;
        EXPECT_EQ(EngineGetRange(&manager, nullptr, L"volume", &minimum, &maximum, &step), c.result)
            << c.name;
        EXPECT_EQ(minimum, c.minimum) << c.name;
        EXPECT_EQ(maximum, c.maximum) << c.name;
        EXPECT_EQ(step, c.step) << c.name;
        EXPECT_EQ(manager.calls[0].capacity, kRangeReplyUnits) << c.name;
    }
}

TEST(EngineCommands, ReplyIsTerminatedWithinItsCapacity) {
    FakeManager manager;
    manager.answers[L"get id3"].overrunReply = true;
    wchar_t reply[kInfoReplyUnits + 1];
    reply[kInfoReplyUnits] = L'!';
    EXPECT_EQ(EngineGetText(&manager, nullptr, L"id3", reply, kInfoReplyUnits, nullptr), S_OK);
    EXPECT_EQ(reply[kInfoReplyUnits - 1], 0);
    EXPECT_EQ(reply[kInfoReplyUnits], L'!');
}

TEST(EngineCommands, ManagerCalls) {
    FakeManager manager;
    EXPECT_EQ(EngineSetVideoWindow(&manager, nullptr, reinterpret_cast<HWND>(0x1234)), S_OK);
    EXPECT_EQ(manager.lastParam, (std::vector<int32_t>{0, 0x1234, 0}));
    EXPECT_EQ(manager.calls[0].capacity, kCiplParamVideoWindow);
    manager.callbackResult = S_FALSE;
    EXPECT_EQ(EngineSetEventCallback(&manager, nullptr, nullptr), S_OK);
    manager.callbackResult = E_UNEXPECTED;
    EXPECT_EQ(EngineSetEventCallback(&manager, nullptr, nullptr), E_UNEXPECTED);
}

} // namespace
