// The media engine's replies as the media library reads them: the tag
// and stream information tables, the picture paths (of which it deletes
// only files directly in its cache folder), numbers and ranges. The engine
// is trusted with a reply's capacity, not with its terminator or content.
//
// Input: one byte for the escape character, one for the size of the
// caller's text buffer, then the reply as UTF-16 units.
#include "engine_commands.h"
#include "file_paths.h"
#include "info_text.h"
#include "reply_table.h"

#include "fuzz/check.h"
#include "fuzz/input.h"
#include "fuzz/paths.h"

#include <cwchar>

using namespace avplay;

namespace {

// The width of the library's cached picture paths (its kPicturePathUnits;
// its header is the dialog's, which this native build does not take).
constexpr size_t kCachedPathUnits = 261;

// An engine that answers every command with the same reply, written up to
// the capacity and without a terminator where it fills it.
class ReplyingEngine : public ICiplManager {
  public:
    explicit ReplyingEngine(const std::wstring& reply) : m_reply(reply) {}

    HRESULT __stdcall QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG __stdcall AddRef() override { return 1; }
    ULONG __stdcall Release() override { return 1; }
    HRESULT __stdcall SetEscapeChar(int, wchar_t) override { return S_OK; }
    HRESULT __stdcall Shutdown(int, int) override { return S_OK; }
    HRESULT __stdcall OpenSession(int, const wchar_t*, int) override { return S_OK; }
    HRESULT __stdcall CloseSession(int, const wchar_t*) override { return S_OK; }
    HRESULT __stdcall SetSessionParam(const wchar_t*, int, const int32_t*) override { return S_OK; }
    HRESULT __stdcall SetEventCallback(void*, CiplEventCallback) override { return S_OK; }
    HRESULT __stdcall Execute(const wchar_t*, const wchar_t* command, wchar_t* reply, int capacity,
                              int32_t*) override {
        FUZZ_CHECK(command != nullptr && wcslen(command) > 0);
        if (reply != nullptr && capacity > 0) {
            const size_t units = m_reply.size() < size_t(capacity) ? m_reply.size() : capacity;
            wmemcpy(reply, m_reply.data(), units);
            if (units < size_t(capacity))
                reply[units] = 0;
        }
        return S_OK;
    }

  private:
    std::wstring m_reply;
};

bool TerminatedWithin(const wchar_t* text, size_t units) {
    return wmemchr(text, L'\0', units) != nullptr;
}

// As the library's tag text: the table, the labelled lines, the picture
// paths behind them, and the cached pictures it may later delete.
void MetaInfo(ICiplManager& engine, wchar_t escape, unsigned long size) {
    wchar_t reply[kInfoReplyUnits];
    FUZZ_CHECK(SUCCEEDED(EngineGetText(&engine, nullptr, L"id3", reply, kInfoReplyUnits, nullptr)));
    FUZZ_CHECK(TerminatedWithin(reply, kInfoReplyUnits));
    const ReplyTable table(reply, escape);
    std::vector<wchar_t> out(size, L'#');
    if (!FormatMetaInfo(table, out.data(), size))
        return;
    FUZZ_CHECK(TerminatedWithin(out.data(), size));
    const std::wstring cache = L"\\ResidentFlash\\System\\";
    std::vector<std::wstring> cached;
    for (const std::wstring& path : MetaPicturePaths(table)) {
        wchar_t stored[kCachedPathUnits];
        wcsncpy_s(stored, path.c_str(), _TRUNCATE);
        cached.emplace_back(stored);
        if (IsFileDirectlyInFolder(stored, cache.c_str())) {
            FUZZ_CHECK(fuzz::StaysBelow(stored, cache));
            FUZZ_CHECK(fuzz::ResolvedComponents(stored).size() <=
                       fuzz::ResolvedComponents(cache).size() + 1);
        }
    }
    AppendPicturePaths(cached, out.data(), size);
    FUZZ_CHECK(TerminatedWithin(out.data(), size));
}

void StreamInfo(ICiplManager& engine, wchar_t escape) {
    struct Stream {
        const wchar_t* property;
        bool (*format)(const ReplyTable&, wchar_t*);
    };
    for (const Stream& stream :
         {Stream{L"audioinfo", FormatAudioInfo}, Stream{L"videoinfo", FormatVideoInfo}}) {
        wchar_t reply[kInfoReplyUnits];
        FUZZ_CHECK(SUCCEEDED(
            EngineGetText(&engine, nullptr, stream.property, reply, kInfoReplyUnits, nullptr)));
        wchar_t out[kStreamInfoUnits];
        if (stream.format(ReplyTable(reply, escape), out))
            FUZZ_CHECK(TerminatedWithin(out, kStreamInfoUnits));
    }
}

void Numbers(ICiplManager& engine) {
    int value = 0;
    FUZZ_CHECK(SUCCEEDED(EngineGetInt(&engine, nullptr, L"duration", &value)));
    int minimum = 1, maximum = 2, step = 3;
    EngineGetRange(&engine, nullptr, L"volume", &minimum, &maximum, &step);
}

// A reply's table: every line and field the table reports can be read.
void Table(const std::wstring& text, wchar_t escape) {
    const ReplyTable table(text.c_str(), escape);
    for (int line = 0; line < table.LineCount(); ++line) {
        for (int field = 0; field < table.FieldCount(line); ++field)
            FUZZ_CHECK(table.Field(line, field) != nullptr);
        FUZZ_CHECK(table.Field(line, table.FieldCount(line)) == nullptr);
    }
    FUZZ_CHECK(table.FieldCount(table.LineCount()) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t escapeChoice = input.Take<uint8_t>();
    // The engine's own escape, a tab or a line feed (which then never
    // escapes), or any unit.
    const wchar_t escape = escapeChoice < 200   ? kCiplEscapeChar
                           : escapeChoice < 220 ? L'\\'
                                                : static_cast<wchar_t>(escapeChoice - 220);
    const unsigned long textUnits = 1 + input.Take<uint8_t>() * 8;
    const std::wstring reply = input.RestAsWide();

    Table(reply, escape);
    ReplyingEngine engine(reply);
    MetaInfo(engine, escape, textUnits);
    StreamInfo(engine, escape);
    Numbers(engine);
    return 0;
}
