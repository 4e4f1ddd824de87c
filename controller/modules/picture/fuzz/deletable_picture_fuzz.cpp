// The photo viewer's delete request, on any WM_COPYDATA block: the path is
// decoded as the controller decodes it, and a path it agrees to delete is
// a picture that stays below the SD card's or the USB disk's root however
// Win32 resolves it.
#include "picture/deletable_picture.h"

#include "common/payload_reader.h"
#include "common/storage_paths.h"
#include "storage/media_types.h"

#include "fuzz/check.h"
#include "fuzz/paths.h"

namespace {

void Quiet(const char*) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ipc::SetPayloadLogSink(Quiet);
    std::wstring path;
    if (!ipc::DecodePath(data, static_cast<uint32_t>(size), path))
        return 0;
    if (!picture::IsDeletablePicture(path))
        return 0;
    const std::wstring sd = storage::kSdRoot;
    const std::wstring usb = storage::kUsbRoot;
    FUZZ_CHECK(fuzz::StaysBelow(path, sd) || fuzz::StaysBelow(path, usb));
    // Below the root itself, and naming the picture it was asked for.
    const std::vector<std::wstring> resolved = fuzz::ResolvedComponents(path);
    FUZZ_CHECK(resolved.size() >= 2);
    FUZZ_CHECK(HasMediaExtension(CString(resolved.back().c_str()), kMediaImage));
    return 0;
}
