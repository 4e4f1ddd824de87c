// BoardIO: the controller's thin layer over the board library, the
// wave-out device and the board driver "MAI1:".
#pragma once

#include "board/board_control.h"
#include "board/volume_writer.h"

#include <cstdint>

class BoardIO : public controller::BoardControl {
  public:
    void SetVolumeLevel(int level) override;
    void SetBrightness(int level) override;
    void SetFmtPower(bool on) override;
    void TuneFmt(double mhz) override;
    void SetAudioSource(int source) override;
    void SetLcdPower(bool on) override;
    void BootingDone() override;
    void CalibrateTouch() override;
    void SetTelmo(uint8_t on) override;
    void SetTelmoVolume(int32_t volume) override;
    void SetTelmoArea(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
    int RearCamStatus() override;
    void ChangeToParkingLine() override;
    void ResetSystem() override;

  private:
    uint8_t m_bootingDone = 0;
    // The wave-out volume, off the UI thread.
    controller::VolumeWriter m_volume{&ApplyWaveOutVolume};

    static void ApplyWaveOutVolume(uint32_t volume);
};
