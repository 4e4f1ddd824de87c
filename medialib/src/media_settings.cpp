#include "media_settings.h"

#include <cwchar>

namespace avplay {

namespace {

constexpr const wchar_t* kPresetNames[kEqualizerPresetCount] = {
    L"Normal",    L"Pop",    L"Hiphop",  L"Rap",    L"Grunge",    L"Jazz",
    L"Rock&Roll", L"Metal",  L"Dance",   L"Techno", L"Classical", L"Electronic",
    L"Newage",    L"Folk",   L"Country", L"Randb",  L"Blues",     L"Easylisten",
    L"Oldies",    L"Reggae", L"Opera",   L"Swing",  L"Speech",    L"Acoustic",
};

struct VolumeStep {
    int scaled;
    int sent;
};

constexpr VolumeStep kVolumeSteps[] = {
    {10, 5},  {20, 10}, {30, 20}, {40, 30}, {50, 40},
    {60, 50}, {70, 60}, {80, 70}, {90, 80}, {100, 90},
};

} // namespace

int ScaleVolume(int level, int minimum, int maximum) {
    const long long span = static_cast<long long>(maximum) - minimum;
    long long value = minimum + static_cast<long long>(level) * span / kVolumeLevels;
    if (value > maximum)
        value = maximum;
    if (value < minimum)
        value = minimum;
    for (const VolumeStep& step : kVolumeSteps) {
        if (value == step.scaled) {
            value = step.sent;
            break;
        }
    }
    return static_cast<int>(value < minimum ? minimum : value);
}

const wchar_t* EqualizerPresetName(int preset) {
    if (preset < 0 || preset >= kEqualizerPresetCount)
        return nullptr;
    return kPresetNames[preset];
}

bool SubtitleCandidate(const wchar_t* mediaPath, const wchar_t* extension, wchar_t* out,
                       size_t capacity) {
    if (mediaPath == nullptr || extension == nullptr || out == nullptr || capacity == 0)
        return false;
    const wchar_t* dot = wcsrchr(mediaPath, L'.');
    const size_t baseLength =
        dot != nullptr ? static_cast<size_t>(dot - mediaPath) : wcslen(mediaPath);
    const size_t length = baseLength + wcslen(extension);
    if (length + 1 > capacity)
        return false;
    wmemcpy(out, mediaPath, baseLength);
    wcscpy_s(out + baseLength, capacity - baseLength, extension);
    return true;
}

} // namespace avplay
