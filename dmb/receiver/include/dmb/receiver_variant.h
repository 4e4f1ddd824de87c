// The two builds of the receiver layer: the DMB program's, which decodes a
// chosen audio or video service together with its multiplex's TPEG
// service, and the traffic shell's, which decodes the TPEG service alone
// and keeps a scan signal per ensemble to order its channel list.
#pragma once

#include "dmb/ensemble_file.h"

#include <cstdint>

namespace dmb {

enum class SelectionKind {
    kServiceWithTpeg, // the chosen service and, for audio or video, its multiplex's TPEG service
    kTpegOnly,        // the chosen TPEG service alone
};

struct ReceiverVariant {
    SelectionKind selection;
    // Audio and video bytes go to the stream sink; the traffic shell drops them.
    bool dispatchesStreams;
    // How long closing waits for the read thread to end.
    uint32_t readThreadWaitMs;
    // The driver interface writes its debug lines.
    bool logsDriverCalls;
    // After a multiplex is scanned: wait, then read its scan signal.
    bool readsScanSignal;
    uint32_t scanSignalSettleMs;
    // A scan step on a frequency without a multiplex reports 1 (else 0).
    bool reportsEmptyFrequency;
    // Starting a component tunes to its multiplex first.
    bool tunesOnStart;
    // The level GetSignalStatus reports for a CER.
    int32_t (*levelFromCer)(uint32_t cer);
    EnsembleFileVariant file;
};

extern const ReceiverVariant kDmbReceiver;
extern const ReceiverVariant kTrafficReceiver;

} // namespace dmb
