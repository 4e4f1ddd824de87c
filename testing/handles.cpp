#include "handles.h"

#include <winternl.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace test_support {

namespace {

// An entry of the list a 32-bit process gets (SYSTEM_HANDLE_ENTRY).
struct SystemHandle {
    ULONG ownerProcess;
    BYTE objectType;
    BYTE flags;
    USHORT value;
    PVOID object;
    ACCESS_MASK access;
};
static_assert(sizeof(SystemHandle) == 16, "SYSTEM_HANDLE_ENTRY of a 32-bit process");
static_assert(offsetof(SystemHandle, value) == 6);

constexpr int kSystemHandleInformation = 16;
constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);

} // namespace

std::optional<HandleList> ListHandles() {
    std::vector<uint8_t> buffer(1u << 20);
    for (int tries = 0; tries < 8; ++tries) {
        ULONG needed = 0;
        const LONG status = NtQuerySystemInformation(
            static_cast<SYSTEM_INFORMATION_CLASS>(kSystemHandleInformation), buffer.data(),
            static_cast<ULONG>(buffer.size()), &needed);
        if (status == kInfoLengthMismatch) {
            buffer.resize(std::max<size_t>(buffer.size() * 2, needed + 4096));
            continue;
        }
        if (status != 0)
            return std::nullopt;
        ULONG count = 0;
        std::memcpy(&count, buffer.data(), sizeof count);
        if (sizeof(ULONG) + static_cast<size_t>(count) * sizeof(SystemHandle) > buffer.size())
            return std::nullopt;
        HandleList list;
        const auto* entries = reinterpret_cast<const SystemHandle*>(buffer.data() + sizeof(ULONG));
        for (ULONG i = 0; i < count; ++i) {
            const SystemHandle& h = entries[i];
            ++list.counts[h.ownerProcess];
            ++list.kinds[h.ownerProcess][h.objectType];
            list.exampleOf.emplace(h.objectType, std::make_pair(h.ownerProcess, h.value));
        }
        return list;
    }
    return std::nullopt;
}

std::optional<uint64_t> OwnHandleCount() {
    const auto list = ListHandles();
    if (!list)
        return std::nullopt;
    const auto at = list->counts.find(GetCurrentProcessId());
    return at == list->counts.end() ? 0 : at->second;
}

std::string HandleKindName(uint8_t type, const HandleList& list) {
    static std::map<uint8_t, std::string> names;
    const auto known = names.find(type);
    if (known != names.end())
        return known->second;
    std::string name = "type " + std::to_string(type);
    // A handle of the type, copied out of the process that holds it, tells
    // the type's name.
    const auto example = list.exampleOf.find(type);
    HANDLE holder = example == list.exampleOf.end()
                        ? nullptr
                        : OpenProcess(PROCESS_DUP_HANDLE, FALSE, example->second.first);
    HANDLE copy = nullptr;
    if (holder != nullptr &&
        DuplicateHandle(holder,
                        reinterpret_cast<HANDLE>(static_cast<uintptr_t>(example->second.second)),
                        GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS)) {
        alignas(8) uint8_t info[1024] = {};
        ULONG got = 0;
        if (NtQueryObject(copy, ObjectTypeInformation, info, sizeof info, &got) == 0) {
            const auto* typeName = reinterpret_cast<const UNICODE_STRING*>(info);
            std::string narrow;
            for (USHORT i = 0; i < typeName->Length / sizeof(wchar_t); ++i)
                narrow.push_back(static_cast<char>(typeName->Buffer[i] & 0x7F));
            if (!narrow.empty())
                name = narrow;
        }
        CloseHandle(copy);
    }
    if (holder != nullptr)
        CloseHandle(holder);
    names[type] = name;
    return name;
}

} // namespace test_support
