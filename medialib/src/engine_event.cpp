#include "engine_event.h"

#include <objbase.h>

#include <cstring>
#include <cwchar>

namespace avplay {

namespace {

struct RecordSizes {
    int32_t eventId;
    size_t record1Bytes;
    size_t record2Bytes;
};

constexpr RecordSizes kRecordSizes[] = {
    {0x30005, 0, 40},  {0x30006, 0, 40},  {0x30007, 0, 40},  {0x30008, 0, 40},
    {0x3000B, 0, 16},  {0x60001, 76, 0},  {0x70005, 12, 0},  {0x80001, 520, 0},
    {0x80004, 520, 0}, {0x80005, 520, 0}, {0x90001, 520, 0},
};

bool CopyRecord(const void* source, size_t bytes, void** target, bool* owned) {
    *owned = false;
    if (bytes == 0 || source == nullptr) {
        *target = const_cast<void*>(source);
        return true;
    }
    void* copy = CoTaskMemAlloc(bytes);
    if (copy == nullptr)
        return false;
    std::memcpy(copy, source, bytes);
    *target = copy;
    *owned = true;
    return true;
}

bool CopyText(const wchar_t* source, wchar_t** target) {
    *target = nullptr;
    if (source == nullptr)
        return true;
    *target = TaskStringCopy(source);
    return *target != nullptr;
}

} // namespace

void RecordSizesForEvent(int32_t eventId, size_t* record1Bytes, size_t* record2Bytes) {
    *record1Bytes = 0;
    *record2Bytes = 0;
    for (const RecordSizes& entry : kRecordSizes) {
        if (entry.eventId == eventId) {
            *record1Bytes = entry.record1Bytes;
            *record2Bytes = entry.record2Bytes;
            return;
        }
    }
}

wchar_t* TaskStringCopy(const wchar_t* text) {
    if (text == nullptr)
        return nullptr;
    const size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    auto* copy = static_cast<wchar_t*>(CoTaskMemAlloc(bytes));
    if (copy != nullptr)
        std::memcpy(copy, text, bytes);
    return copy;
}

EngineEvent* NewEngineEvent(void* context, int32_t eventId, const void* record1,
                            const void* record2, const wchar_t* session, const wchar_t* name,
                            const wchar_t* value) {
    auto* event = static_cast<EngineEvent*>(CoTaskMemAlloc(sizeof(EngineEvent)));
    if (event == nullptr)
        return nullptr;
    std::memset(event, 0, sizeof(*event));
    event->context = context;
    event->eventId = eventId;
    size_t record1Bytes = 0;
    size_t record2Bytes = 0;
    RecordSizesForEvent(eventId, &record1Bytes, &record2Bytes);
    const bool copied = CopyRecord(record1, record1Bytes, &event->record1, &event->record1Owned) &&
                        CopyRecord(record2, record2Bytes, &event->record2, &event->record2Owned) &&
                        CopyText(session, &event->session) && CopyText(name, &event->name) &&
                        CopyText(value, &event->value);
    if (!copied) {
        FreeEngineEvent(event);
        return nullptr;
    }
    return event;
}

void FreeEngineEvent(EngineEvent* event) {
    if (event == nullptr)
        return;
    if (event->record1Owned)
        CoTaskMemFree(event->record1);
    if (event->record2Owned)
        CoTaskMemFree(event->record2);
    CoTaskMemFree(event->session);
    CoTaskMemFree(event->name);
    CoTaskMemFree(event->value);
    CoTaskMemFree(event);
}

wchar_t* TakeEventValue(EngineEvent* event) {
    wchar_t* value = event->value;
    event->value = nullptr;
    return value;
}

} // namespace avplay
