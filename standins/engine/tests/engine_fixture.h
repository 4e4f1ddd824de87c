// The simulated engine driven through its own manager, as the media
// library drives it: a recorder of its events and a fixture that loads it.
#pragma once

#include "avplay/cipl_manager.h"
#include "ciplsim/ciplsim_control.h"
#include "media_files.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace enginetest {

using namespace testmedia;

constexpr wchar_t kEsc = 26;

#define EXPECT_FAILED(expression) EXPECT_TRUE(FAILED(expression))

struct RecordedEvent {
    std::wstring session;
    std::wstring name;
    std::wstring value;
    bool hasValue;
    int32_t id;
    // The records' bytes as they were during the call (the first 40), and
    // their addresses, which the engine spoils afterwards.
    std::vector<uint8_t> record2;
    const uint8_t* record2Address;
};

// Collects the engine's events; a test may hold the engine's thread inside
// the callback to let events pile up behind it.
class EventRecorder {
  public:
    static void __stdcall Callback(void* context, int32_t id, void*, void* record2,
                                   const wchar_t* session, const wchar_t* name,
                                   const wchar_t* value) {
        static_cast<EventRecorder*>(context)->Record(id, static_cast<const uint8_t*>(record2),
                                                     session, name, value);
    }

    void Record(int32_t id, const uint8_t* record2, const wchar_t* session, const wchar_t* name,
                const wchar_t* value) {
        std::unique_lock<std::mutex> lock(m_mutex);
        const size_t bytes = RecordBytesOf(name);
        m_events.push_back({session ? session : L"", name ? name : L"", value ? value : L"",
                            value != nullptr, id,
                            record2 != nullptr ? std::vector<uint8_t>(record2, record2 + bytes)
                                               : std::vector<uint8_t>(),
                            record2});
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return !m_holding; });
    }

    void Hold(bool hold) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holding = hold;
        m_changed.notify_all();
    }

    // Waits (bounded) until an event of that name has arrived count times.
    bool WaitFor(const std::wstring& name, int count = 1, int timeoutMs = 10000) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [&] { return CountLocked(name) >= count; });
    }

    std::vector<std::wstring> Names() {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::wstring> names;
        for (const RecordedEvent& event : m_events)
            names.push_back(event.hasValue ? event.name + L" " + event.value : event.name);
        return names;
    }

    // The first event of that name (and value, when given).
    RecordedEvent Find(const std::wstring& name, const wchar_t* value = nullptr) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const RecordedEvent& event : m_events) {
            if (event.name == name && (value == nullptr || event.value == value))
                return event;
        }
        return {};
    }

    int Count(const std::wstring& name) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return CountLocked(name);
    }

    void Clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }

  private:
    static size_t RecordBytesOf(const wchar_t* name) {
        const std::wstring text = name != nullptr ? name : L"";
        if (text == L"CIPL_MPL_StateChanged")
            return 40;
        if (text == L"CIPL_MPL_CurrFileEOF")
            return 16;
        return 0;
    }

    int CountLocked(const std::wstring& name) const {
        int count = 0;
        for (const RecordedEvent& event : m_events)
            count += event.name == name ? 1 : 0;
        return count;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<RecordedEvent> m_events;
    bool m_holding = false;
};

class EngineContract : public ::testing::Test {
  protected:
    void SetUp() override {
        m_module = LoadLibraryW(CIPLMGR_DLL_PATH);
        ASSERT_NE(m_module, nullptr) << "CiplMgr.dll not loaded";
        m_factory = Export<CoCreateCiplManagerFn>(kCiplFactoryName);
        m_control = Export<CiplSimControlFn>(kCiplSimControlName);
        m_stat = Export<CiplSimStatFn>(kCiplSimStatName);
        ASSERT_NE(m_factory, nullptr);
        ASSERT_NE(m_control, nullptr);
        ASSERT_NE(m_stat, nullptr);
        m_control(L"clear");
        m_control(L"speed 1");
        ASSERT_EQ(m_factory(CLSID_CiplManager, nullptr, 0, IID_ICiplManager,
                            reinterpret_cast<void**>(&m_manager)),
                  S_OK);
        m_manager->SetEventCallback(&m_events, &EventRecorder::Callback);
        m_manager->SetEscapeChar(0, kEsc);
        ASSERT_EQ(m_manager->OpenSession(1, L"0", 0), S_OK);
        m_folder = MakeTempFolder(L"ciplsim");
    }

    void TearDown() override {
        m_events.Hold(false);
        if (m_manager != nullptr) {
            m_manager->Shutdown(0, 0);
            m_manager->Release();
        }
        if (m_control != nullptr)
            m_control(L"clear");
        RemoveFolder(m_folder);
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }

    template <typename Fn> Fn Export(const char* name) {
        return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(m_module, name)));
    }

    HRESULT Run(const std::wstring& command, std::wstring* reply = nullptr, int capacity = 260) {
        std::vector<wchar_t> buffer(static_cast<size_t>(capacity), L'\0');
        const HRESULT hr =
            m_manager->Execute(nullptr, command.c_str(), buffer.data(), capacity, nullptr);
        if (reply != nullptr)
            *reply = buffer.data();
        return hr;
    }

    std::wstring Write(const wchar_t* name, const std::vector<uint8_t>& bytes) {
        const std::wstring path = m_folder + name;
        EXPECT_TRUE(WriteBytes(path, bytes));
        return path;
    }

    HRESULT Open(const std::wstring& path) { return Run(L"open file \"" + path + L"\""); }

    HMODULE m_module = nullptr;
    CoCreateCiplManagerFn m_factory = nullptr;
    CiplSimControlFn m_control = nullptr;
    CiplSimStatFn m_stat = nullptr;
    ICiplManager* m_manager = nullptr;
    EventRecorder m_events;
    std::wstring m_folder;
};

} // namespace enginetest
