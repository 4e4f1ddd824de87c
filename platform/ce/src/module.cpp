#include <ce/module.h>

#include <string>

FARPROC GetProcAddressW(HMODULE module, LPCWSTR procName) {
    if (procName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (IS_INTRESOURCE(procName))
        return GetProcAddress(module, reinterpret_cast<LPCSTR>(procName));
    std::string name;
    for (const wchar_t* c = procName; *c != L'\0'; ++c) {
        if (*c > 0x7F) {
            SetLastError(ERROR_PROC_NOT_FOUND);
            return nullptr;
        }
        name.push_back(static_cast<char>(*c));
    }
    return GetProcAddress(module, name.c_str());
}
