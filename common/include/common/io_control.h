// The board library IOControl.dll: audio path, display panel, backlight,
// FM transmitter, external AV input and rear-camera picture. The
// controller, the popup and the parking guide lines link it by name. Only
// GetRearCamStatus's result is read; a failing call goes unnoticed.
#pragma once

#include <cstdint>

extern "C" {

// Switches the audio path; the controller sends 2, 3, 8, 10, 11, 35 or 43.
void SetAudioSource(int source);
// Display panel on or off.
void SetLCDPower(bool on);
// Backlight level 0-10; never called with more than 10.
void SetBrightness(int level);
// Not called by the system.
int GetBrightness(void);
// FM transmitter power: 1 on, 0 off.
void SetFMTPower(int on);
// FM transmitter frequency in MHz (87.5-108.0), right after SetFMTPower(1).
void SetFMTFrequency(double mhz);
// Routes the external AV input's picture and sound: 1 on, 0 off.
void SetTelmo(uint8_t on);
// AV-input volume.
void SetTelmoVolume(int volume);
// AV-input picture area in screen pixels.
void SetTelmoSize(int left, int top, int right, int bottom);
// 0 when no rear-camera picture is up.
int GetRearCamStatus(void);
// The display shows the rear-camera picture with the guide-line overlay.
void ChangeToParkingLine(void);
// Told once, in the controller's start-up.
void SetBootingDone(void);
// Starts the touch calibration.
void CalibrateTouch(void);
// Restarts the unit; does not return in practice.
void ResetSystem(void);

} // extern "C"
