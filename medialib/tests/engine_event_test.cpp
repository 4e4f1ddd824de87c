// The event records that cross threads, and the names the library knows.
#include "engine_event.h"
#include "engine_event_names.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace avplay;

namespace {

TEST(EngineEvent, RecordsCopiedByEventId) {
    uint8_t record[520];
    for (size_t i = 0; i < sizeof(record); ++i)
        record[i] = static_cast<uint8_t>(i);
    const struct {
        int32_t id;
        size_t bytes1, bytes2;
    } cases[] = {
        {0x30005, 0, 40},  {0x30008, 0, 40},  {0x3000B, 0, 16}, {0x60001, 76, 0}, {0x70005, 12, 0},
        {0x80001, 520, 0}, {0x90001, 520, 0}, {0, 0, 0},        {0x12345, 0, 0},
    };
    for (const auto& c : cases) {
        EngineEvent* event = NewEngineEvent(nullptr, c.id, record, record, L"0", L"name", nullptr);
        ASSERT_NE(event, nullptr) << c.id;
        EXPECT_EQ(event->record1Owned, c.bytes1 != 0) << c.id;
        EXPECT_EQ(event->record2Owned, c.bytes2 != 0) << c.id;
        if (c.bytes1 != 0) {
            EXPECT_NE(event->record1, record);
            EXPECT_EQ(std::memcmp(event->record1, record, c.bytes1), 0) << c.id;
        } else {
            EXPECT_EQ(event->record1, record) << "passed on as a value: " << c.id;
        }
        if (c.bytes2 != 0) {
            EXPECT_EQ(std::memcmp(event->record2, record, c.bytes2), 0) << c.id;
        }
        FreeEngineEvent(event);
    }
}

TEST(EngineEvent, TextsAreCopiedAndNullRecordsStayNull) {
    std::wstring value = L"Running";
    EngineEvent* event = NewEngineEvent(nullptr, 0x60001, nullptr, nullptr, nullptr,
                                        L"CIPL_MPL_StateChanged", value.c_str());
    ASSERT_NE(event, nullptr);
    value = L"changed";
    EXPECT_STREQ(event->value, L"Running");
    EXPECT_EQ(event->session, nullptr);
    EXPECT_EQ(event->record1, nullptr);
    EXPECT_FALSE(event->record1Owned);
    wchar_t* taken = TakeEventValue(event);
    EXPECT_EQ(event->value, nullptr);
    FreeEngineEvent(event);
    CoTaskMemFree(taken);
}

TEST(EngineEventNames, ExactExceptTheLastTwo) {
    const struct {
        const wchar_t* name;
        EngineEventKind kind;
    } cases[] = {
        {L"CIPL_MPL_StateChanged", EngineEventKind::StateChanged},
        {L"CIPL_MPL_CurrFileEOF", EngineEventKind::CurrFileEOF},
        {L"cipl_mpl_currfileeof", EngineEventKind::Unknown},
        {L"CIPL_PGD_ServiceUpdate", EngineEventKind::ServiceChanged},
        {L"CIPL_TVC_SubtitleChanged", EngineEventKind::Ignored},
        {L"cipl_mre_channelredirect", EngineEventKind::ChannelRedirect},
        {L"CIPL_TVC_BCASCARDREMOVED", EngineEventKind::BcasCardRemoved},
        {L"CIPL_GUI_Exit", EngineEventKind::GuiExit},
        {L"Something else", EngineEventKind::Unknown},
        {nullptr, EngineEventKind::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyEngineEvent(c.name), c.kind) << (c.name ? "named" : "null");
}

} // namespace
