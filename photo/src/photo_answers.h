// What the viewer takes from the controller's picture answers and records:
// the surface token in bytes 4 to 7 of a thumbnail (250 bytes) or picture
// (2500 bytes) answer, and the settings record with its photo fields held
// to the values the viewer knows. Plain bytes, no window.
#pragma once

#include "common/settings_record.h"

#include <cstdint>

namespace photo {

// The token of an answer record, or 0 when the record is shorter than its
// kind (a longer one is taken, its tail ignored).
uint32_t ThumbnailAnswerToken(const void* data, uint32_t cbData);
uint32_t PictureAnswerToken(const void* data, uint32_t cbData);

// Copies a settings record of `code` into `out` when the payload holds
// one, the slide time and rotation then held in range; false (out as it
// was) for a short payload.
bool ReadPhotoSettings(uint32_t code, const void* data, uint32_t cbData, ipc::SettingsRecord& out);

} // namespace photo
