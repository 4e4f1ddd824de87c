// The firmware description INFO.txt, on any text: the fields it gives are
// in range, and the version number the unit compares never overflows.
#include "launcher/info_file.h"

#include "fuzz/check.h"

#include <algorithm>
#include <cctype>

using launcher::InfoFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data),
                                std::min(size, InfoFile::kMaxFileBytes));
    const InfoFile file(text);
    if (const auto version = file.Version()) {
        const int64_t wide = int64_t(version->a) * 1000 + int64_t(version->b) * 100 +
                             int64_t(version->c) * 10 + version->d;
        FUZZ_CHECK(wide == version->Number());
    }
    if (const auto folder = file.UpgradeFolder()) {
        FUZZ_CHECK(!folder->empty() && folder->size() <= InfoFile::kMaxFolderName);
        FUZZ_CHECK(std::none_of(folder->begin(), folder->end(), [](char c) {
            return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
        }));
    }
    file.PackageMegabytes();
    return 0;
}
