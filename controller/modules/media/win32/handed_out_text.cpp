#include "media/win32/handed_out_text.h"

#include <objbase.h>

#include <cwchar>

namespace controller {

std::optional<std::wstring> HandedOutText(const void* address, size_t maxUnits) {
    if (address == nullptr)
        return std::nullopt;
    IMalloc* allocator = nullptr;
    if (FAILED(CoGetMalloc(1, &allocator)) || allocator == nullptr)
        return std::nullopt;
    // DidAlloc answers 1 only for a live block of this allocator; it does
    // not read through an address that is none.
    std::optional<std::wstring> text;
    void* block = const_cast<void*>(address);
    if (allocator->DidAlloc(block) == 1) {
        const size_t units = static_cast<size_t>(allocator->GetSize(block)) / sizeof(wchar_t);
        const auto* chars = static_cast<const wchar_t*>(address);
        const size_t bound = units < maxUnits ? units : maxUnits;
        text = std::wstring(chars, wcsnlen(chars, bound));
    }
    allocator->Release();
    return text;
}

} // namespace controller
