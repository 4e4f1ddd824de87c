// The GPS driver's ground-speed bytes, as the speed-dependent volume reads
// them every 500 ms: any 8 bytes are a double (NaN, infinities, negative
// and huge speeds included; fewer bytes are no speed). The volume moves one
// level at a time, stays within 0-10 and never below the user's volume,
// and each reading moves it at most to its target.
//
// Input: the system volume (one byte, 0-10 as the settings allow), then the
// driver's answers: one length byte (8: a speed follows) and its bytes.
#include "board/speed_volume.h"

#include "fuzz/check.h"
#include "fuzz/input.h"

#include <cstring>

namespace {

constexpr double kNoSpeed = -1.0; // what the port gives for a short answer

class GpsReadings : public controller::SpeedVolumeEnv {
  public:
    explicit GpsReadings(fuzz::Input& input, int32_t volume) : m_input(input) {
        m_record.bSpeedVolume = 1;
        m_record.nSystemVolume = volume;
    }

    // The port's answer in metres per second, as km/h.
    double GroundSpeedKmh() override {
        if (m_input.Left() == 0) {
            m_record.bSpeedVolume = 0; // the user switches it off: the thread ends
            return kNoSpeed * 3.6;
        }
        const uint8_t length = m_input.Take<uint8_t>();
        const std::vector<uint8_t> answer = m_input.Bytes(length % 16);
        double speed = kNoSpeed;
        if (answer.size() >= sizeof(speed))
            std::memcpy(&speed, answer.data(), sizeof(speed));
        m_steps = 0;
        return speed * 3.6;
    }
    void Wait(uint32_t) override {}
    void Serialised(const Change& change) override { change(m_record, m_userVolume); }
    void ApplySystemVolume(const ipc::SettingsRecord& record) override {
        FUZZ_CHECK(record.nSystemVolume >= 0 && record.nSystemVolume <= 10);
        FUZZ_CHECK(record.nSystemVolume >= m_userVolume);
        FUZZ_CHECK(std::abs(record.nSystemVolume - m_last) == 1);
        FUZZ_CHECK(++m_steps <= 10);
        m_last = record.nSystemVolume;
    }
    void ReportState(bool) override {}

    void Start() { m_last = m_record.nSystemVolume; }

  private:
    fuzz::Input& m_input;
    ipc::SettingsRecord m_record;
    int32_t m_userVolume = 0;
    int32_t m_last = 0;
    int m_steps = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const int32_t volume = input.Take<uint8_t>() % 11;
    GpsReadings readings(input, volume);
    readings.Start();
    controller::SpeedVolume speedVolume(readings);
    speedVolume.Run();
    return 0;
}
