#include "photo_options.h"

#include <algorithm>
#include <cwchar>

namespace photo {

int SlideTimeIndex(int32_t ms) {
    return std::clamp(ms / kSlideTimeStepMs - 1, 0, kSlideTimeSteps - 1);
}

int32_t SlideTimeMs(int index) {
    return (std::clamp(index, 0, kSlideTimeSteps - 1) + 1) * kSlideTimeStepMs;
}

int StepSlideTime(int index, bool forward) {
    const int step = forward ? 1 : kSlideTimeSteps - 1;
    return (std::clamp(index, 0, kSlideTimeSteps - 1) + step) % kSlideTimeSteps;
}

int32_t ValidRotation(int32_t rotation) {
    return rotation >= 0 && rotation < kRotations ? rotation : 0;
}

int32_t StepRotation(int32_t rotation, bool forward) {
    const int32_t step = forward ? 1 : kRotations - 1;
    return (ValidRotation(rotation) + step) % kRotations;
}

void KeepPhotoSettingsInRange(ipc::SettingsRecord& record) {
    record.nSlideTime = SlideTimeMs(SlideTimeIndex(record.nSlideTime));
    record.nPhotoRotation = ValidRotation(record.nPhotoRotation);
}

int PageCount(int entries, int perPage) {
    if (entries <= 0 || perPage <= 0)
        return 0;
    return (entries + perPage - 1) / perPage;
}

bool OnLastPage(int top, int entries, int perPage) {
    if (perPage <= 0)
        return true;
    return top / perPage + 1 >= PageCount(entries, perPage);
}

std::wstring PageCounterText(int top, int entries, int perPage) {
    const int pages = std::max(1, PageCount(entries, perPage));
    const int page = perPage > 0 ? std::clamp(top / perPage + 1, 1, pages) : 1;
    wchar_t text[32];
    std::swprintf(text, 32, L"%d/%d", page, pages);
    return text;
}

std::wstring FmLabelText(int32_t tenthsOfMhz) {
    wchar_t text[32];
    std::swprintf(text, 32, L"%.1f MHz", tenthsOfMhz * 0.1);
    return text;
}

int32_t ShownVolume(const ipc::SettingsRecord& record) {
    return record.bMute == 1 ? 0 : record.nSystemVolume;
}

} // namespace photo
