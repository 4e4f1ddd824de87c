#include "popup_start_kind.h"

#include <cwchar>

void ReadPopupKind(const wchar_t* argument, int32_t& kind) {
    int read = 0;
    if (argument != nullptr && std::swscanf(argument, L"%d", &read) == 1)
        kind = read;
}
