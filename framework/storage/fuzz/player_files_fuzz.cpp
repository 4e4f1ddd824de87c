// The players' files on any bytes, as each program reads them at start:
// Music.cfg or Movie.cfg with its position file (MusicTime.cfg,
// MovieTime.cfg), missing, short, whole or longer. What the program then
// holds is in range, its last file is a terminated path and its position
// is not negative.
//
// Input: one byte choosing the player and which files exist, two bytes of
// the record file's length, the record file, then the position file.
#include "storage/player_config_files.h"
#include "storage/player_settings_files.h"

#include "fuzz/check.h"
#include "fuzz/input.h"
#include "fuzz/temp_file.h"

#include <cwchar>

namespace {

bool InRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

// A player's files as its program reads them.
template <typename Record> class Files : public player_settings::PlayerSettingsFiles<Record> {
  public:
    using player_settings::PlayerSettingsFiles<Record>::PlayerSettingsFiles;
    void Read(bool (*validate)(Record&)) { this->ReadFiles(validate); }
};

template <typename Record> void CheckCommon(const Files<Record>& files) {
    const Record& config = files.Config();
    FUZZ_CHECK(wmemchr(config.szLastFile, L'\0', player_settings::kLastFileUnits) != nullptr);
    FUZZ_CHECK(files.LastPosition() >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const uint8_t choice = input.Take<uint8_t>();
    const size_t recordBytes = input.Take<uint16_t>() % 1200;
    const std::vector<uint8_t> record = input.Bytes(recordBytes);
    const std::vector<uint8_t> position = input.Rest();

    const fuzz::TempFolder& temp = fuzz::Temp();
    const std::wstring config = (choice & 2) != 0
                                    ? temp.Write("Player.cfg", record.data(), record.size())
                                    : temp.Absent("Player.cfg");
    const std::wstring time = (choice & 4) != 0
                                  ? temp.Write("PlayerTime.cfg", position.data(), position.size())
                                  : temp.Absent("PlayerTime.cfg");
    if ((choice & 1) == 0) {
        Files<music::MusicConfig> files(config, time);
        files.Read(music::ValidateMusicConfig);
        CheckCommon(files);
        const music::MusicConfig& c = files.Config();
        FUZZ_CHECK(InRange(c.nEq, 0, music::kEqPresetCount - 1));
        FUZZ_CHECK(InRange(c.bShuffle, 0, 1));
        FUZZ_CHECK(InRange(c.nRepeat, 0, music::kRepeatModeCount - 1));
        FUZZ_CHECK(InRange(c.nVolume, 0, music::kMaxVolume));
    } else {
        Files<movie::MovieConfig> files(config, time);
        files.Read(movie::ValidateMovieConfig);
        CheckCommon(files);
        const movie::MovieConfig& c = files.Config();
        FUZZ_CHECK(InRange(c.nRepeat, 0, movie::kRepeatModeCount - 1));
        FUZZ_CHECK(InRange(c.bSubtitle, 0, 1));
        FUZZ_CHECK(InRange(c.bResumeLast, 0, 1));
        FUZZ_CHECK(InRange(c.nVolume, 0, movie::kMaxVolume));
    }
    return 0;
}
