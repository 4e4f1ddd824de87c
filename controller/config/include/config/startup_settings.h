// Loading the settings record and applying it to the board, at the two
// moments the controller does so: once before any window exists, and again
// when its frame is created.
#pragma once

#include "board/board_control.h"
#include "config/config_store.h"
#include "board/storage_probe.h"

namespace controller {

// The brightness the settings ask for at this hour, sent when it is 0-10.
void ApplyBrightnessRule(const ipc::SettingsRecord& record, BoardControl& board, int hour);

// Wave-out volume: 0 while muted, else the system volume.
void ApplySystemVolume(const ipc::SettingsRecord& record, BoardControl& board);

// The FM transmitter as the record has it: tuned when on, else powered off.
void ApplyFmTransmitter(const ipc::SettingsRecord& record, BoardControl& board);

// The states of a running unit the record carries, which a power loss
// leaves in the file: the rear camera picture up, a movie request held
// for it, voice guidance speaking. Nothing of them holds after a start;
// the rear camera's and the navigation's news set them again.
void ClearRunTimeStates(ipc::SettingsRecord& record);

// Before any window: read and validate the file, or reset every group and
// write it, with the run-time states cleared; then volume, brightness, FM
// transmitter with its audio source, the storage state; then write the
// record.
void LoadAndApplyAtStartup(ConfigStore& store, BoardControl& board, StorageProbe& storage,
                           int hour);

// When the frame is created: read the file again (no validation), or reset
// all but the photo group and write it, with the run-time states cleared;
// then volume, brightness and the storage presence.
void LoadAndApplyOnCreate(ConfigStore& store, BoardControl& board, StorageProbe& storage, int hour);

} // namespace controller
