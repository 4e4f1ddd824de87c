#include "photo_answers.h"

#include "photo_options.h"

#include "common/message_codes.h"
#include "common/payload_reader.h"
#include "common/payloads.h"

namespace photo {

namespace to_gui = ipc::copydata_to_gui;

uint32_t ThumbnailAnswerToken(const void* data, uint32_t cbData) {
    ipc::ThumbnailAnswer answer;
    if (!ipc::ReadFixed(to_gui::CONTROLLER_2_PHOTO_GUI_THUMBNAIL, data, cbData, answer))
        return 0;
    return answer.surface;
}

uint32_t PictureAnswerToken(const void* data, uint32_t cbData) {
    ipc::PictureAnswer answer;
    if (!ipc::ReadFixed(to_gui::CONTROLLER_2_PHOTO_GUI_PICTURE, data, cbData, answer))
        return 0;
    return answer.surface;
}

bool ReadPhotoSettings(uint32_t code, const void* data, uint32_t cbData, ipc::SettingsRecord& out) {
    ipc::SettingsRecord record;
    if (!ipc::ReadFixed(code, data, cbData, record))
        return false;
    KeepPhotoSettingsInRange(record);
    out = record;
    return true;
}

} // namespace photo
