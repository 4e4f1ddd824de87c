// DmbTuner over the frame's CTDMBCtrl.
#pragma once

#include "dmb_tuner.h"

#include "dmb/tdmb_ctrl.h"

namespace dmb {

class DmbTunerControl : public DmbTuner {
  public:
    explicit DmbTunerControl(CTDMBCtrl& control) : m_control(control) {}

    std::vector<ChannelItem> ChannelList() const override { return m_control.ChannelList(); }
    int32_t Play(const ChannelItem& item) override { return m_control.Play(&item); }
    void Stop() override { m_control.Stop(); }
    void StartScan() override { m_control.StartScan(); }
    void Close() override { m_control.Close(); }
    void SetVolume(int32_t level) override { m_control.SetVolume(level); }
    void SetDisplayRect(int x, int y, int width, int height) override {
        m_control.SetDisplayRect(x, y, width, height);
    }
    SignalReading GetSignal() override;
    std::wstring DlsText() const override { return m_control.DlsText(); }
    void ConnectTpegDecoder() override;

  private:
    CTDMBCtrl& m_control;
};

} // namespace dmb
