// What the controller does on storage news, against the launcher's
// recorder and a fake of the probe and the broadcast: for each pair of
// roots found and the USB state it last told, the codes every window gets,
// the launcher's steps and the record.
#include "storage_watch/storage_bits.h"
#include "storage_watch/storage_change.h"

#include "launcher/launch_table.h"
#include "fake_services.h"

#include "common/fixed_messages.h"
#include "common/storage_paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace storage_watch {
namespace {

using controller::PeerWindow;
using Calls = fakes::Calls;

constexpr WPARAM kChange = ipc::device_broadcast::kStorageChanged;
constexpr int32_t kPercent = 37;

class FakeStorage : public controller::StoragePresence {
  public:
    bool IsSdPresent() const override { return sd; }
    bool IsUsbPresent() const override { return usb; }
    int32_t SdUsedPercent() override { return kPercent; }

    bool sd = false;
    bool usb = false;
};

// What the handler tells every window and writes, in one list (ports),
// the launcher's steps in another (ops).
struct Ports : FakeStorage {
    Calls calls;
    fakes::FakeUnit windows{calls};
    fakes::FakeMessages messages{windows};
    fakes::FakeRecordStore store{calls};
};

struct World {
    fakes::FakeServices ops;
    ipc::SettingsRecord record;
    launcher::Global global{ops.Services(), record};
    Ports ports;

    StorageChangeServices Services() {
        return {ports, ops.windows, ports.messages, ops.frame, ports.store};
    }
};

struct Case {
    const char* name;
    bool sd;
    bool usb;
    uint8_t usbWasPresent;
    std::function<void(World&)> setUp;
    Calls told;
    Calls steps;
    std::function<void(World&)> check;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"USB disk in with the SD card in place: 82 with the percentage, 84 with 1",
         true,
         true,
         0,
         [](World&) {},
         {"post-all 82 37", "post-all 84 1", "write"},
         {"timer 2 300000"},
         [](World& w) {
             EXPECT_EQ(w.record.bSdPresent, 1);
             EXPECT_EQ(w.record.nSdUsedPercent, kPercent);
             EXPECT_EQ(w.record.bUsbPresent, 1);
             EXPECT_EQ(w.record.bSdLocked, 0);
         }},
        {"another folder made in the root: 82 again, no 84",
         true,
         true,
         1,
         [](World&) {},
         {"post-all 82 37", "write"},
         {"timer 2 300000"}},
        {"USB disk out: 84 with 0",
         true,
         false,
         1,
         [](World&) {},
         {"post-all 82 37", "post-all 84 0", "write"},
         {"timer 2 300000"},
         [](World& w) { EXPECT_EQ(w.record.bUsbPresent, 0); }},
        {"SD card out, no navigation: 83, the screen saver's timer stops",
         false,
         false,
         0,
         [](World& w) {
             w.record.bSdPresent = 1;
             w.record.nSdUsedPercent = 50;
         },
         {"post-all 83 0", "write"},
         {"kill-timer 2"},
         [](World& w) {
             EXPECT_EQ(w.record.bSdPresent, 0);
             EXPECT_EQ(w.record.nSdUsedPercent, 0);
         }},
        {"SD card out while the navigation runs: popup 15 on top of it",
         false,
         true,
         1,
         [](World& w) { w.ops.Running(PeerWindow::kNavi, false); },
         {"post-all 83 0", "write"},
         {"kill-timer 2", "launch Popup.exe 15", "sleep 500", "show POPUP", "topmost POPUP",
          "foreground POPUP"},
         [](World& w) { EXPECT_TRUE(w.ops.Cached(PeerWindow::kNavi)); }},
        {"a write-protected SD card in",
         true,
         false,
         0,
         [](World& w) { w.ops.ReadOnly(storage::kSdRoot); },
         {"post-all 82 37", "write"},
         {"timer 2 300000"},
         [](World& w) { EXPECT_EQ(w.record.bSdLocked, 1); }},
        {"SD card in with the trip program on: it starts",
         true,
         false,
         0,
         [](World& w) {
             w.record.bTripOn = 1;
             w.ops.AddFile(launcher::program::kTrip.image, "");
         },
         {"post-all 82 37", "write"},
         {"launch trip.exe", "timer 2 300000"}},
    };
    return cases;
}

TEST(StorageChangeTest, ProbesAndTells) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        World w;
        w.ports.sd = c.sd;
        w.ports.usb = c.usb;
        w.record.bUsbPresent = c.usbWasPresent;
        c.setUp(w);
        StorageChange change(w.record, w.global, w.Services());
        w.ops.ClearCalls();

        // The bits are not trusted: these say the opposite of the roots.
        change.OnDeviceBroadcast(kChange, StorageBits(!c.sd, !c.usb));

        EXPECT_EQ(w.ports.calls, c.told);
        EXPECT_EQ(w.ops.Calls(), c.steps);
        if (c.check)
            c.check(w);
    }
}

TEST(StorageChangeTest, SdCardOutAndInAgain) {
    World w;
    w.ports.sd = true;
    StorageChange change(w.record, w.global, w.Services());
    change.OnDeviceBroadcast(kChange, 1);
    w.ports.sd = false;
    change.OnDeviceBroadcast(kChange, 0);
    w.ports.sd = true;
    change.OnDeviceBroadcast(kChange, 1);

    EXPECT_EQ(w.ports.calls, (Calls{"post-all 82 37", "write", "post-all 83 0", "write",
                                    "post-all 82 37", "write"}));
    EXPECT_EQ(w.ops.Calls(), (Calls{"timer 2 300000", "kill-timer 2", "timer 2 300000"}));
}

TEST(StorageChangeTest, OtherDeviceNewsChangesNothing) {
    World w;
    w.ports.sd = true;
    w.ports.usb = true;
    w.ops.Running(PeerWindow::kNavi);
    const ipc::SettingsRecord before = w.record;
    StorageChange change(w.record, w.global, w.Services());
    w.ops.ClearCalls();

    for (WPARAM wParam : {WPARAM{0}, WPARAM{9032}, WPARAM{9034}, WPARAM{0x9033}})
        change.OnDeviceBroadcast(wParam, 3);

    EXPECT_TRUE(w.ports.calls.empty());
    EXPECT_TRUE(w.ops.Calls().empty());
    EXPECT_EQ(std::memcmp(&before, &w.record, sizeof before), 0);
}

TEST(StorageBitsTest, BitsAndNews) {
    EXPECT_EQ(StorageBits(false, false), 0);
    EXPECT_EQ(StorageBits(true, false), 1);
    EXPECT_EQ(StorageBits(false, true), 2);
    EXPECT_EQ(StorageBits(true, true), 3);
    EXPECT_TRUE(IsStorageChange(9033));
    EXPECT_FALSE(IsStorageChange(0));
    EXPECT_FALSE(IsStorageChange(9032));
}

} // namespace
} // namespace storage_watch
