// `CChannelFile`: the channel list written after every scan, in
// "\DataStorage\MyDmb.ch" (slot 0) or "MyDmb01.ch" to "MyDmb05.ch"
// (slots 1 to 5):
//   "DMBCH@", 2 zero bytes, version 1.0 (32-bit float), item count (u32),
//   the date of writing (UTF-16, zero-terminated, zero-padded to 60
//   bytes), then the items in list order.
#pragma once

#include "dmb/channel_item.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dmb {

constexpr uint32_t kChannelFileSlots = 6; // 0 to 5
constexpr size_t kChannelFileHeaderBytes = 76;

// "%04d년%d월%d일 %s%d시%d분": the morning or afternoon marker and the hour
// on a 12-hour clock (0 shows as 12), no leading zeros.
std::wstring ChannelFileDate(const SYSTEMTIME& time);

std::vector<uint8_t> EncodeChannelFile(const std::vector<ChannelItem>& items,
                                       const SYSTEMTIME& written);

// The slot's path in the data folder; empty for a slot above 5.
std::wstring ChannelFilePath(uint32_t slot, const std::wstring& dataFolder = L"\\DataStorage");

class CChannelFile {
  public:
    // Writes the items to the slot's file from scratch, dated now: 1 when
    // written, 0 for a slot above 5 (nothing written) or a file that
    // cannot be written.
    static int32_t Save(uint32_t slot, const std::vector<ChannelItem>& items);
    // Deletes the slot's file (a scan that found nothing).
    static void Delete(uint32_t slot);
};

} // namespace dmb
