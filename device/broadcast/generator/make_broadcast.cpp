// Makes the stream files of the unit's default broadcast for the stand-in
// receiver: T-DMB video as MPEG transport stream packets, DAB audio as the
// stand-in's frames with dynamic labels and slides, and TPEG traffic data
// as TPEG transport frames.
//
//   make_broadcast <output folder> <slide for KBS 1FM> <slide for MBC FM4U>
#include "dab_frame_format.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

bool Write(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

bool Read(const std::string& path, Bytes& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !bytes.empty();
}

// 188-byte transport stream packets of one programme: sync byte, PID,
// continuity counter, a payload that names the service and counts.
Bytes VideoStream(const std::string& service, uint16_t pid, int packets) {
    Bytes stream;
    for (int n = 0; n < packets; ++n) {
        Bytes packet(188, 0xFF);
        packet[0] = 0x47;
        packet[1] = static_cast<uint8_t>((n == 0 ? 0x40 : 0x00) | ((pid >> 8) & 0x1F));
        packet[2] = static_cast<uint8_t>(pid);
        packet[3] = static_cast<uint8_t>(0x10 | (n & 0x0F));
        const std::string text = service + " video packet " + std::to_string(n);
        for (size_t i = 0; i < text.size() && 4 + i < packet.size(); ++i)
            packet[4 + i] = static_cast<uint8_t>(text[i]);
        stream.insert(stream.end(), packet.begin(), packet.end());
    }
    return stream;
}

void AppendText(Bytes& stream, dab_frames::FrameType type, const std::string& text) {
    dab_frames::AppendFrame(stream, type, reinterpret_cast<const uint8_t*>(text.data()),
                            static_cast<uint32_t>(text.size()));
}

// Twenty seconds of DAB audio frames (24 ms each), a dynamic label every
// two seconds from the list, and the slide (if any) every ten.
Bytes AudioStream(const std::vector<std::string>& labels, const Bytes& slide, uint32_t rate) {
    Bytes stream;
    const uint32_t frameBytes = rate * 24 / 1000;
    const int frames = 20 * 1000 / 24;
    size_t label = 0;
    for (int n = 0; n < frames; ++n) {
        const int ms = n * 24;
        if (!labels.empty() && ms % 2000 < 24)
            AppendText(stream, dab_frames::kDabLabel, labels[label++ % labels.size()]);
        if (!slide.empty() && ms % 10000 < 24)
            dab_frames::AppendFrame(stream, dab_frames::kDabSlide, slide.data(),
                                    static_cast<uint32_t>(slide.size()));
        Bytes audio(frameBytes);
        for (uint32_t i = 0; i < frameBytes; ++i)
            audio[i] = static_cast<uint8_t>((n * 31 + i * 7) & 0xFF);
        dab_frames::AppendFrame(stream, dab_frames::kDabAudio, audio.data(), frameBytes);
    }
    return stream;
}

// TPEG transport frames: sync word 0xFF0F, field length, header check,
// frame type 1, then one service frame of road traffic messages.
Bytes TpegStream(const std::string& provider, uint32_t serviceId,
                 const std::vector<std::string>& messages, int frames) {
    Bytes stream;
    for (int n = 0; n < frames; ++n) {
        Bytes body;
        body.push_back(static_cast<uint8_t>(serviceId >> 16));
        body.push_back(static_cast<uint8_t>(serviceId >> 8));
        body.push_back(static_cast<uint8_t>(serviceId));
        body.push_back(0); // not encrypted
        for (int i = 3; i >= 0; --i)
            body.push_back(static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * i)));
        const std::string text =
            provider + " RTM " + std::to_string(n) + ": " + messages[n % messages.size()];
        body.insert(body.end(), text.begin(), text.end());
        stream.push_back(0xFF);
        stream.push_back(0x0F);
        stream.push_back(static_cast<uint8_t>(body.size() >> 8));
        stream.push_back(static_cast<uint8_t>(body.size()));
        uint8_t check = 0;
        for (uint8_t byte : body)
            check = static_cast<uint8_t>(check + byte);
        stream.push_back(check);
        stream.push_back(1);
        stream.insert(stream.end(), body.begin(), body.end());
    }
    return stream;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_broadcast <output folder> <KBS slide> <MBC slide>\n");
        return 2;
    }
    const std::string out = std::string(argv[1]) + "/";
    Bytes kbsSlide, mbcSlide;
    if (!Read(argv[2], kbsSlide) || !Read(argv[3], mbcSlide)) {
        std::fprintf(stderr, "make_broadcast: a slide cannot be read\n");
        return 1;
    }
    const std::vector<std::string> roads = {
        "Gangbyeon Expressway eastbound, Hannam to Jamsil: slow, 18 km/h",
        "Olympic-daero westbound near Yeouido: accident, right lane closed",
        "Gyeongbu Expressway southbound, Seocho IC: congestion 4 km",
        "Naebu Circular Road, Hongje to Jeongneung: moving, 52 km/h",
        "Dongbu Arterial Road northbound: roadworks until 06:00",
    };
    const struct {
        const char* file;
        Bytes bytes;
    } files[] = {
        {"kbs1.ts", VideoStream("KBS1 TV", 0x101, 500)},
        {"kbs2.ts", VideoStream("KBS2 TV", 0x102, 500)},
        {"mbc.ts", VideoStream("MBC TV", 0x201, 500)},
        {"ytn.ts", VideoStream("YTN TV", 0x301, 500)},
        {"kbs_1fm.dab", AudioStream({"KBS 1FM - Classic FM", "Now: Beethoven, Symphony No. 7",
                                     "Next: Chopin, Nocturne Op. 9 No. 2"},
                                    kbsSlide, 12000)},
        {"mbc_fm4u.dab",
         AudioStream({"MBC FM4U 91.9", "Now: Afternoon music show", "Text the studio: #8000"},
                     mbcSlide, 12000)},
        {"ytn_radio.dab",
         AudioStream({"YTN Radio - News", "Traffic and weather every 30 min"}, {}, 12000)},
        {"kbs_tpeg.tpg", TpegStream("KBS", 0xF1E00248, roads, 240)},
        {"mbc_tpeg.tpg", TpegStream("MBC", 0xF1E00421, roads, 200)},
        {"ytn_tpeg.tpg", TpegStream("YTN", 0xF1E00448, roads, 220)},
    };
    for (const auto& f : files) {
        if (!Write(out + f.file, f.bytes)) {
            std::fprintf(stderr, "make_broadcast: %s cannot be written\n", f.file);
            return 1;
        }
    }
    return 0;
}
