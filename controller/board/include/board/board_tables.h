// The fixed tables of the board control: wave-out volume by level, audio
// source by path and FM transmitter state, the transmitter's band.
#pragma once

#include "common/settings_record.h"

#include <cstdint>

namespace controller {

// waveOutSetVolume value for a level 0-10 (low word left, high word right);
// false for a level outside 0-10, which changes nothing.
bool WaveOutVolumeForLevel(int level, uint32_t& volume);

// The paths that choose an audio source from the FM transmitter state.
enum class AudioPath {
    kStartup,      // the controller coming up
    kFmtMode,      // the FM transmitter switched on or off
    kFmtSoundMode, // the FM transmitter's sound mode changed
    kTelmoOn,      // the AV input routed
    kTelmoOff,     // the AV input left
    kSoundReset,   // sound reset and factory reset
};

// The source code SetAudioSource gets on that path. Any non-zero sound
// mode counts as 1 while the transmitter is on.
int AudioSourceFor(AudioPath path, bool fmtOn, uint8_t soundMode);

// The source for the AV input routed (on) or left (off), by the record's
// FM transmitter state.
int TelmoAudioSource(const ipc::SettingsRecord& record, bool on);

// The transmitter is tuned only inside 87.5-108.0 MHz.
bool IsFmtFrequencyInBand(double mhz);

// nFmtFreq in 0.1 MHz as MHz.
double FmtFrequencyMhz(int32_t tenthsOfMhz);

} // namespace controller
