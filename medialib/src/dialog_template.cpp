#include "dialog_template.h"

#include <cstdint>
#include <cstring>

namespace avplay {
namespace {

// An extended template begins with its version 1 and the signature 0xFFFF;
// its style follows the help id and the extended style.
constexpr uint16_t kExtendedSignature = 0xFFFF;
constexpr size_t kExtendedStyleOffset = 12;
constexpr size_t kExtendedHeaderBytes = 26;
constexpr size_t kPlainStyleOffset = 0;

} // namespace

std::vector<DWORD> HiddenDialogTemplate(const void* dialogTemplate, size_t size) {
    if (dialogTemplate == nullptr || size < sizeof(DLGTEMPLATE))
        return {};
    const auto* bytes = static_cast<const uint8_t*>(dialogTemplate);
    uint16_t signature = 0;
    std::memcpy(&signature, bytes + 2, sizeof signature);
    const bool extended = signature == kExtendedSignature;
    if (extended && size < kExtendedHeaderBytes)
        return {};
    // Whole DWORDs: the copy is as aligned as the template must be.
    std::vector<DWORD> copy((size + sizeof(DWORD) - 1) / sizeof(DWORD), 0);
    std::memcpy(copy.data(), bytes, size);
    auto* copied = reinterpret_cast<uint8_t*>(copy.data());
    const size_t at = extended ? kExtendedStyleOffset : kPlainStyleOffset;
    DWORD style = 0;
    std::memcpy(&style, copied + at, sizeof style);
    style &= ~static_cast<DWORD>(WS_VISIBLE);
    std::memcpy(copied + at, &style, sizeof style);
    return copy;
}

} // namespace avplay
