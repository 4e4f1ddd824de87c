#include "dmb_status.h"

namespace dmb {

const wchar_t* RestoredStatusText(int32_t state) {
    switch (state) {
    case kStatusChanging:
        return status_text::kChanging;
    case kStatusScanDone:
        return status_text::kScanDone;
    default:
        return L"";
    }
}

} // namespace dmb
