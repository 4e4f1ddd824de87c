// The subchannel record sent with DMB_IOCTL_SET_CHANNEL, built from a
// selection list.
#pragma once

#include "dmb/selection.h"

#include "common/receiver_driver.h"

namespace dmb {

// The driver's decode kind of a component type: 0 audio, 1 video, 3
// packet data, 0 for any other type.
uint8_t DecodeKindOf(uint32_t componentType);

// Every entry of the list, in order (the DMB program). False for a null
// list or a count other than 1 or 2.
bool EncodeSubchannelRecord(const SelectionList* list, receiver_driver::SubchannelRecord& record);

// The list's first entry alone, which must be packet data (the traffic
// shell). False for a null or empty list or another first entry.
bool EncodePacketSubchannelRecord(const SelectionList* list,
                                  receiver_driver::SubchannelRecord& record);

} // namespace dmb
