// External subtitle files, SubRip and SAMI, on any bytes (in any of the
// text encodings the engine takes): the parsers end in time, a SubRip cue
// is shown for a positive time, and the cue looked up for a moment is one
// of the cues.
#include "subtitle_file.h"
#include "text_decode.h"

#include "fuzz/check.h"

namespace {

void CheckLookup(const std::vector<ciplsim::SubtitleCue>& cues) {
    for (const ciplsim::SubtitleCue& cue : cues) {
        for (const int64_t at : {cue.startMs, cue.endMs - 1}) {
            const int index = ciplsim::ActiveCue(cues, at);
            FUZZ_CHECK(index >= -1 && index < static_cast<int>(cues.size()));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::wstring text = ciplsim::TextFileToWide(data, size);
    const std::vector<ciplsim::SubtitleCue> srt = ciplsim::ParseSrt(text);
    for (const ciplsim::SubtitleCue& cue : srt)
        FUZZ_CHECK(cue.startMs >= 0 && cue.endMs > cue.startMs);
    CheckLookup(srt);
    const std::vector<ciplsim::SubtitleCue> sami = ciplsim::ParseSami(text);
    for (const ciplsim::SubtitleCue& cue : sami)
        FUZZ_CHECK(!cue.text.empty());
    CheckLookup(sami);
    return 0;
}
