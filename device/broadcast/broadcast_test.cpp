// The default broadcast of the device image: the scenario the stand-in
// receiver loads, with every stream its services name; transport stream
// packets in the video files, labels and slides in the radio files that
// the middleware decodes to slides that fit the DMB program's image.
#include "broadcast.h"
#include "dab_frame_parser.h"

#include "common/tuner_middleware.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using receiver_standin::ServiceKind;

class DefaultBroadcast : public ::testing::Test {
  protected:
    void SetUp() override {
        m_broadcast =
            receiver_standin::LoadBroadcast(L"\\ResidentFlash\\System\\DMB1\\scenario.ini");
        ASSERT_TRUE(m_broadcast->error.empty()) << m_broadcast->error;
    }
    std::unique_ptr<receiver_standin::Broadcast> m_broadcast;
};

TEST_F(DefaultBroadcast, ThreeMultiplexesWithTelevisionRadioAndTpeg) {
    const auto& ensembles = m_broadcast->scenario.ensembles;
    ASSERT_EQ(ensembles.size(), 3u);
    std::set<uint32_t> tpeg;
    int video = 0, audio = 0;
    for (const auto& ensemble : ensembles) {
        for (const auto& service : ensemble.services) {
            video += service.kind == ServiceKind::kVideo;
            audio += service.kind == ServiceKind::kAudio;
            if (service.kind == ServiceKind::kData && service.dataType == 4)
                tpeg.insert(service.id);
            if (!service.stream.empty()) {
                EXPECT_NE(m_broadcast->StreamOf(service), nullptr) << service.stream;
            }
        }
    }
    EXPECT_GE(video, 2);
    EXPECT_GE(audio, 2);
    EXPECT_EQ(tpeg.count(0xF1E00248), 1u) << "KBS's TPEG service";
    EXPECT_EQ(tpeg.count(0xF1E00448), 1u);
}

TEST_F(DefaultBroadcast, VideoIsTransportStreamPackets) {
    for (const auto& ensemble : m_broadcast->scenario.ensembles) {
        for (const auto& service : ensemble.services) {
            if (service.kind != ServiceKind::kVideo)
                continue;
            const std::vector<uint8_t>& bytes = *m_broadcast->StreamOf(service);
            ASSERT_EQ(bytes.size() % 188, 0u) << service.stream;
            for (size_t at = 0; at < bytes.size(); at += 188)
                ASSERT_EQ(bytes[at], 0x47) << service.stream << " packet " << at / 188;
        }
    }
}

TEST_F(DefaultBroadcast, RadioCarriesLabelsAndSlidesThatFit) {
    int labels = 0, slides = 0;
    for (const auto& ensemble : m_broadcast->scenario.ensembles) {
        for (const auto& service : ensemble.services) {
            if (service.kind != ServiceKind::kAudio)
                continue;
            dab_frames::FrameParser parser([&](dab_frames::FrameType type, const uint8_t* payload,
                                               uint32_t length) {
                if (type == dab_frames::kDabLabel)
                    ++labels;
                if (type != dab_frames::kDabSlide)
                    return;
                ++slides;
                std::vector<uint8_t> image(tuner_middleware::kTmSlideImageBytes);
                unsigned width = 0, height = 0;
                ASSERT_EQ(
                    TM_DAB_Jpeg_Decode(const_cast<char*>(reinterpret_cast<const char*>(payload)),
                                       static_cast<int>(length),
                                       reinterpret_cast<char*>(image.data()), &width, &height),
                    1)
                    << service.stream;
                EXPECT_EQ(width, 320u);
                EXPECT_EQ(height, 240u);
            });
            const std::vector<uint8_t>& bytes = *m_broadcast->StreamOf(service);
            parser.Feed(bytes.data(), bytes.size());
            EXPECT_EQ(parser.Pending(), 0u) << service.stream << " ends on a whole frame";
        }
    }
    EXPECT_GT(labels, 10);
    EXPECT_GE(slides, 2);
}

} // namespace
