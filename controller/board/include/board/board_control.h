// What the controller drives on the board: the wave-out volume, the
// backlight, the FM transmitter, the audio path, the display panel, the AV
// input and the rear camera's state. BoardIO implements it over the board
// library; tests record the calls.
#pragma once

#include <cstdint>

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
    // Starts the touch screen's calibration.
    virtual void CalibrateTouch() = 0;

    // The external AV input on or off, its volume and its picture area.
    virtual void SetTelmo(uint8_t on) = 0;
    virtual void SetTelmoVolume(int32_t volume) = 0;
    virtual void SetTelmoArea(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
    // The rear camera: 0 off, otherwise its picture is up.
    virtual int RearCamStatus() = 0;
    // The display shows the camera picture with the guide-line overlay.
    virtual void ChangeToParkingLine() = 0;
    // The unit restarts.
    virtual void ResetSystem() = 0;
};

} // namespace controller
