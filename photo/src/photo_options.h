// The viewer's plain arithmetic: the three option values and their steps,
// the pages of the list, and the texts the status row and the FM key show.
#pragma once

#include "common/settings_record.h"

#include <cstdint>
#include <string>

namespace photo {

// Slide show time: three steps of 5 seconds; the option's frame is the
// step's index.
constexpr int kSlideTimeSteps = 3;
constexpr int32_t kSlideTimeStepMs = 5000;
// The index of a slide time: nSlideTime / 5000 - 1, held to 0..2, so a
// record's 0, negative or huge value still names one of the three.
int SlideTimeIndex(int32_t ms);
// (index + 1) x 5000 for an index held to 0..2.
int32_t SlideTimeMs(int index);
// One step forward (0 -> 1 -> 2 -> 0) or back (0 -> 2 -> 1 -> 0).
int StepSlideTime(int index, bool forward);

// Rotation 0..3; the controller turns by it when it decodes.
constexpr int32_t kRotations = 4;
// The rotation itself for 0..3, else 0 (what the controller makes of it).
int32_t ValidRotation(int32_t rotation);
int32_t StepRotation(int32_t rotation, bool forward);

// The settings record as the viewer uses it: the slide time one of the
// three steps and the rotation within 0..3.
void KeepPhotoSettingsInRange(ipc::SettingsRecord& record);

// Pages of `entries` at `perPage` a page, a partial page counting whole.
int PageCount(int entries, int perPage);
// Both page buttons are disabled on the last page (and with no page).
bool OnLastPage(int top, int entries, int perPage);
// "%d/%d": the page of the top entry and the number of pages, at least
// one page, so an empty folder reads "1/1".
std::wstring PageCounterText(int top, int entries, int perPage);

// The FM key's text while the transmitter is on: the frequency in MHz of
// nFmtFreq (0.1 MHz units), "%.1f MHz".
std::wstring FmLabelText(int32_t tenthsOfMhz);
// The system volume the status row shows: 0 while muted.
int32_t ShownVolume(const ipc::SettingsRecord& record);

} // namespace photo
