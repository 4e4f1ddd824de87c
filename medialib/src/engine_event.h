// EngineEvent: one engine event as it crosses from the engine's thread to
// the dialog's thread. The record and every copy come from the COM task
// allocator.
#pragma once

#include <windows.h>

#include <cstdint>

namespace avplay {

struct EngineEvent {
    void* context;
    int32_t eventId;
    void* record1;
    void* record2;
    wchar_t* session;
    wchar_t* name;
    wchar_t* value;
    // Set when the record was copied (and is freed with the event), clear
    // when the engine's pointer is passed on as a plain value.
    bool record1Owned;
    bool record2Owned;
};

// The bytes of record 1 and record 2 that are copied for an event id; 0
// means that pointer is passed on unchanged.
void RecordSizesForEvent(int32_t eventId, size_t* record1Bytes, size_t* record2Bytes);

// A copy of the event, or null when an allocation fails (nothing leaks).
// Records are copied only when the engine handed one.
EngineEvent* NewEngineEvent(void* context, int32_t eventId, const void* record1,
                            const void* record2, const wchar_t* session, const wchar_t* name,
                            const wchar_t* value);
void FreeEngineEvent(EngineEvent* event);
// Detaches the value text, which the caller then frees with CoTaskMemFree.
wchar_t* TakeEventValue(EngineEvent* event);

// A task-allocator copy of text, or null.
wchar_t* TaskStringCopy(const wchar_t* text);

} // namespace avplay
