#include "music_texts.h"

#include <cwchar>

namespace music {

std::wstring FmFrequencyText(int32_t tenthsOfMhz) {
    wchar_t text[32];
    std::swprintf(text, 32, L"%.1fMHz", tenthsOfMhz * 0.1);
    return text;
}

} // namespace music
