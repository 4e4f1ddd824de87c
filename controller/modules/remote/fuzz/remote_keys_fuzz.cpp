// The remote's keys and the layout keys' steps, as any program can send
// REMOTE_MESSAGE with any wParam and the record may hold any layout: a
// code finds its own key or none, a key with a timer finds that timer, and
// a layout step always gives one of the four layouts.
//
// Input: records of a key code (4 bytes), a layout and a toggle (4 bytes
// each) and a flags byte (bit 0 key A, bit 1 with the navigation).
#include "remote/remote_keys.h"

#include "fuzz/check.h"
#include "fuzz/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    while (input.Left() > 0) {
        const uint32_t code = input.Take<uint32_t>();
        const int32_t layout = input.Take<int32_t>();
        const int32_t toggle = input.Take<int32_t>();
        const uint8_t flags = input.Take<uint8_t>();

        if (const remote::RemoteKey* key = remote::FindRemoteKey(code)) {
            FUZZ_CHECK(key->code == code);
            if (key->action == remote::KeyAction::kTimer)
                FUZZ_CHECK(remote::FindRemoteTimer(key->timer) != nullptr);
        }
        if (const auto step =
                remote::LayoutAfterKey((flags & 1) != 0, (flags & 2) != 0, layout, toggle)) {
            FUZZ_CHECK(step->layout >= ipc::kDmbLayoutNormal &&
                       step->layout <= ipc::kDmbLayoutSplit2);
            FUZZ_CHECK(step->fullToggle == toggle || step->fullToggle == 0 ||
                       step->fullToggle == 1);
        }
        if (const remote::NaviKeyScreen* row = remote::FindNaviKeyScreen(layout))
            FUZZ_CHECK(row->screen == layout);
    }
    return 0;
}
