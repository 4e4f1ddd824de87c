// Writes the unit's key click: a short, soft tick as a plain PCM wave file
// (16-bit mono, 22050 Hz, standard 16-byte format chunk, so the samples
// start at offset 44).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr uint32_t kSampleRate = 22050;
constexpr double kDurationSeconds = 0.030;
constexpr double kToneHz = 2400.0;
constexpr double kDecayPerSecond = 180.0;
constexpr double kPeak = 0.55 * 32767.0;

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, static_cast<uint16_t>(v));
    PutU16(out, static_cast<uint16_t>(v >> 16));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

std::vector<int16_t> ClickSamples() {
    const size_t count = static_cast<size_t>(kSampleRate * kDurationSeconds);
    std::vector<int16_t> samples(count);
    // A decaying tone with a little deterministic noise on the attack, so
    // it sounds like a tick rather than a beep; the file is the same on
    // every build.
    uint32_t noise = 0x1234567u;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        noise = noise * 1664525u + 1013904223u;
        const double hiss = (static_cast<double>(noise >> 16) / 32768.0 - 1.0) * std::exp(-t * 900.0);
        const double tone = std::sin(2.0 * M_PI * kToneHz * t);
        const double value = kPeak * std::exp(-t * kDecayPerSecond) * (0.8 * tone + 0.4 * hiss);
        samples[i] = static_cast<int16_t>(std::lround(value));
    }
    return samples;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_click OUTPUT.wav\n");
        return 2;
    }
    const std::vector<int16_t> samples = ClickSamples();
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint16_t channels = 1, bitsPerSample = 16;
    const uint16_t blockAlign = channels * bitsPerSample / 8;

    std::vector<uint8_t> file;
    PutTag(file, "RIFF");
    PutU32(file, 36 + dataBytes);
    PutTag(file, "WAVE");
    PutTag(file, "fmt ");
    PutU32(file, 16);
    PutU16(file, 1); // PCM
    PutU16(file, channels);
    PutU32(file, kSampleRate);
    PutU32(file, kSampleRate * blockAlign);
    PutU16(file, blockAlign);
    PutU16(file, bitsPerSample);
    PutTag(file, "data");
    PutU32(file, dataBytes);
    for (int16_t s : samples)
        PutU16(file, static_cast<uint16_t>(s));

    FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "make_click: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
