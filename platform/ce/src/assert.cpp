#include <ce/assert.h>

#include <ce/debug.h>

namespace ce {

void ReportAssertFailure(const char* expression, const char* file, int line) {
    NKDbgPrintfW(L"ASSERT failed: %hs at %hs(%d)\r\n", expression, file, line);
}

} // namespace ce
