// BoardTool's key names, as a person types them: any text gives a key
// code 1-255 or nothing, and a function key's name gives its code.
#include "remote_keys.h"

#include "fuzz/check.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    const auto code = board::RemoteKeyCode(name);
    if (code)
        FUZZ_CHECK(*code >= 1 && *code <= 255);
    return 0;
}
