// What the controller drives to apply its settings: the wave-out volume,
// the backlight, the FM transmitter, the audio path and the display panel.
// BoardIO implements it over the board library; tests record the calls.
#pragma once

namespace controller {

class BoardControl {
  public:
    virtual ~BoardControl() = default;

    // Wave-out volume of a level 0-10; another level changes nothing.
    virtual void SetVolumeLevel(int level) = 0;
    // Backlight level; only 0-10 reaches the board.
    virtual void SetBrightness(int level) = 0;
    virtual void SetFmtPower(bool on) = 0;
    // Inside 87.5-108.0 MHz: power on, then the frequency; else power off.
    virtual void TuneFmt(double mhz) = 0;
    virtual void SetAudioSource(int source) = 0;
    virtual void SetLcdPower(bool on) = 0;
    // Tells the board and its driver that booting is done.
    virtual void BootingDone() = 0;
};

} // namespace controller
