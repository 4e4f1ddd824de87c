#include "dmb_tuner_control.h"

#include "common/window_titles.h"

namespace dmb {

SignalReading DmbTunerControl::GetSignal() {
    SignalReading reading;
    int32_t level = 0;
    m_control.GetSignal(&reading.ber, &reading.cer, &reading.rssi, &level);
    return reading;
}

void DmbTunerControl::ConnectTpegDecoder() {
    m_control.SetTpegDecoder(FindWindowW(nullptr, ipc::title::TPEG_DECODER));
}

} // namespace dmb
