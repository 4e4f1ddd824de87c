#include "handles.h"

#include <winternl.h>

#include <functional>
#include <memory>

namespace test_support {

namespace {

// Handle values are multiples of four, each naming one slot of the
// process's handle table. The table hands out its lowest free slot, so
// the slots in use lie close together: a run of this many free slots is
// taken as its end (a handle beyond would need as many handles below it
// closed since it was made).
constexpr uint32_t kFreeRunAtEnd = 4096;
constexpr uint32_t kHandleStep = 4;
// Past any table a process of the tests holds, so the walk always ends.
constexpr uint32_t kLastHandleValue = (1u << 24) * kHandleStep;

struct HandleCloser {
    void operator()(HANDLE h) const {
        if (h != nullptr)
            CloseHandle(h);
    }
};
using OwnedHandle = std::unique_ptr<void, HandleCloser>;

HANDLE HandleOfValue(uint32_t value) {
    return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(value));
}

// Calls `found` for every handle value in use: `inUse` tells whether a
// value names a handle.
void ForEachHandleValue(const std::function<bool(uint32_t)>& inUse,
                        const std::function<void(uint32_t)>& found) {
    uint32_t freeRun = 0;
    for (uint32_t value = kHandleStep; value <= kLastHandleValue && freeRun < kFreeRunAtEnd;
         value += kHandleStep) {
        if (inUse(value)) {
            freeRun = 0;
            found(value);
        } else {
            ++freeRun;
        }
    }
}

std::string TypeName(HANDLE handle) {
    alignas(8) uint8_t info[1024] = {};
    ULONG got = 0;
    if (NtQueryObject(handle, ObjectTypeInformation, info, sizeof info, &got) != 0)
        return "unknown";
    const auto* typeName = reinterpret_cast<const UNICODE_STRING*>(info);
    std::string narrow;
    for (USHORT i = 0; i < typeName->Length / sizeof(wchar_t); ++i)
        narrow.push_back(static_cast<char>(typeName->Buffer[i] & 0x7F));
    return narrow.empty() ? "unknown" : narrow;
}

bool OwnHandleInUse(uint32_t value) {
    DWORD flags = 0;
    return GetHandleInformation(HandleOfValue(value), &flags) != 0;
}

} // namespace

std::optional<ProcessHandles> HandlesOf(DWORD processId) {
    ProcessHandles handles;
    auto note = [&handles](const std::string& kind) {
        ++handles.count;
        ++handles.kinds[kind];
    };
    if (processId == GetCurrentProcessId()) {
        ForEachHandleValue(OwnHandleInUse,
                           [&](uint32_t value) { note(TypeName(HandleOfValue(value))); });
        return handles;
    }
    OwnedHandle holder(OpenProcess(PROCESS_DUP_HANDLE, FALSE, processId));
    if (!holder)
        return std::nullopt;
    // A copy of each handle tells whether the value is in use, and its
    // object's type. A copy refused for another reason still is a handle.
    std::string kind;
    auto inUse = [&](uint32_t value) {
        HANDLE copy = nullptr;
        if (DuplicateHandle(holder.get(), HandleOfValue(value), GetCurrentProcess(), &copy, 0,
                            FALSE, DUPLICATE_SAME_ACCESS)) {
            kind = TypeName(copy);
            CloseHandle(copy);
            return true;
        }
        kind = "unknown";
        return GetLastError() != ERROR_INVALID_HANDLE;
    };
    ForEachHandleValue(inUse, [&](uint32_t) { note(kind); });
    return handles;
}

std::optional<uint64_t> OwnHandleCount() {
    uint64_t count = 0;
    ForEachHandleValue(OwnHandleInUse, [&count](uint32_t) { ++count; });
    return count;
}

} // namespace test_support
