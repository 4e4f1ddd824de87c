// The stand-in receiver's scenario files: what a valid one gives, and the
// line each mistake is reported on.
#include "scenario.h"

#include <gtest/gtest.h>

namespace {

using receiver_standin::ParseScenario;
using receiver_standin::ServiceKind;

TEST(Scenario, EnsemblesServicesAndTheirDefaults) {
    const auto result = ParseScenario(R"(# two multiplexes
[ensemble]
frequency = 183008
id = 0x3051
label = KBS Seoul
scan_signal = 420
ber = 1800
cer = 2600
snr = 21
rssi = 58
fic_interval = 500

[service]
id = 0xE0510011
label = KBS1 TV
kind = video
subchannel = 1
stream = kbs1.ts

[service]
id = 0xF1E00248
label = KBS TPEG
kind = data
data_type = 4
component_kind = 5
subchannel = 9
stream = tpeg.bin
rate = 16000

[ensemble]
frequency = 207008
id = 12
[service]
id = 7
kind = audio
)");
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.scenario.ensembles.size(), 2u);
    const auto& kbs = result.scenario.ensembles[0];
    EXPECT_EQ(kbs.frequency, 183008u);
    EXPECT_EQ(kbs.id, 0x3051u);
    EXPECT_EQ(kbs.label, "KBS Seoul");
    EXPECT_EQ(kbs.scanSignal, 420u);
    EXPECT_EQ(kbs.signal.ber, 1800u);
    EXPECT_EQ(kbs.signal.cer, 2600u);
    EXPECT_EQ(kbs.signal.snr, 21u);
    EXPECT_EQ(kbs.signal.rssi, 58u);
    EXPECT_EQ(kbs.ficIntervalMs, 500u);
    ASSERT_EQ(kbs.services.size(), 2u);
    EXPECT_EQ(kbs.services[0].kind, ServiceKind::kVideo);
    EXPECT_EQ(kbs.services[0].rate, 48000u) << "a video service's default rate";
    EXPECT_EQ(kbs.services[0].stream, "kbs1.ts");
    EXPECT_EQ(kbs.services[1].kind, ServiceKind::kData);
    EXPECT_EQ(kbs.services[1].dataType, 4u);
    EXPECT_EQ(kbs.services[1].componentKind, 5u);
    EXPECT_EQ(kbs.services[1].rate, 16000u);
    const auto& second = result.scenario.ensembles[1];
    EXPECT_EQ(second.signal.cer, 2500u) << "default figures";
    ASSERT_EQ(second.services.size(), 1u);
    EXPECT_EQ(second.services[0].rate, 12000u) << "an audio service's default rate";
    EXPECT_EQ(result.scenario.Find(207008), &second);
    EXPECT_EQ(result.scenario.Find(175280), nullptr);
}

TEST(Scenario, MistakesNameTheirLine) {
    const struct {
        const char* name;
        const char* text;
        const char* error;
    } cases[] = {
        {"key before any section", "frequency = 183008\n", "line 1: a key outside any section"},
        {"service before any ensemble", "[service]\n", "line 1: a service outside any ensemble"},
        {"not a key", "[ensemble]\nfrequency 183008\n",
         "line 2: expected a section or key = value"},
        {"frequency outside the band", "[ensemble]\nfrequency = 183000\n",
         "line 1: the ensemble's frequency 183000 is not in the band"},
        {"no frequency", "[ensemble]\nid = 1\n[ensemble]\nfrequency = 183008\n",
         "line 1: the ensemble's frequency 0 is not in the band"},
        {"two on one frequency", "[ensemble]\nfrequency = 183008\n[ensemble]\nfrequency = 183008\n",
         "line 3: a second ensemble on 183008"},
        {"not a number", "[ensemble]\nfrequency = 18300x\n",
         "line 2: frequency is not a number: 18300x"},
        {"negative", "[ensemble]\nfrequency = 183008\ncer = -1\n",
         "line 3: cer is not a number: -1"},
        {"ensemble id too large", "[ensemble]\nfrequency = 183008\nid = 0x10000\n",
         "line 3: id above 0xFFFF: 0x10000"},
        {"unknown ensemble key", "[ensemble]\nfrequency = 183008\ncolour = red\n",
         "line 3: unknown ensemble key colour"},
        {"unknown service key", "[ensemble]\nfrequency = 183008\n[service]\nbitrate = 4\n",
         "line 4: unknown service key bitrate"},
        {"unknown kind", "[ensemble]\nfrequency = 183008\n[service]\nkind = teletext\n",
         "line 4: kind is video, audio or data, not teletext"},
        {"subchannel above 255", "[ensemble]\nfrequency = 183008\n[service]\nsubchannel = 256\n",
         "line 4: subchannel above 255: 256"},
        {"two on one subchannel",
         "[ensemble]\nfrequency = 183008\n[service]\nsubchannel = 3\n[service]\nsubchannel = 3\n",
         "line 1: two services on subchannel 3"},
    };
    for (const auto& c : cases) {
        const auto result = ParseScenario(c.text);
        EXPECT_FALSE(result.ok) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
        EXPECT_TRUE(result.scenario.ensembles.empty()) << c.name;
    }
}

TEST(Scenario, ThirtyTwoServicesFitAThirtyThirdDoesNot) {
    std::string text = "[ensemble]\nfrequency = 183008\n";
    for (int i = 0; i < 32; ++i)
        text += "[service]\nsubchannel = " + std::to_string(i) + "\n";
    EXPECT_TRUE(ParseScenario(text).ok);
    text += "[service]\n";
    const auto result = ParseScenario(text);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "line 67: more than 32 services in one ensemble");
}

TEST(Scenario, EmptyTextIsAnEmptyBand) {
    const auto result = ParseScenario("# nothing on air\n\n");
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.scenario.ensembles.empty());
}

} // namespace
