#include "dmb/receiver_variant.h"

#include "dmb/signal_level.h"

namespace dmb {

const ReceiverVariant kDmbReceiver = {
    SelectionKind::kServiceWithTpeg,
    /*dispatchesStreams=*/true,
    /*readThreadWaitMs=*/2000,
    /*logsDriverCalls=*/true,
    /*readsScanSignal=*/false,
    /*scanSignalSettleMs=*/0,
    /*reportsEmptyFrequency=*/false,
    /*tunesOnStart=*/false,          DmbLevelFromCer, kDmbEnsembleFile,
};

const ReceiverVariant kTrafficReceiver = {
    SelectionKind::kTpegOnly,
    /*dispatchesStreams=*/false,
    /*readThreadWaitMs=*/1000,
    /*logsDriverCalls=*/false,
    /*readsScanSignal=*/true,
    /*scanSignalSettleMs=*/1000,
    /*reportsEmptyFrequency=*/true,
    /*tunesOnStart=*/true,          AntennaLevelFromCer, kTrafficEnsembleFile,
};

} // namespace dmb
