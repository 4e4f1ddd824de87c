// ReceiverTool: looks at and changes the stand-in receiver "DMB1:" from
// outside while the unit runs, for tests and for a person.
//
//   ReceiverTool state                      what the driver does now
//   ReceiverTool signal BER CER [SNR RSSI]  every multiplex reports these figures
//   ReceiverTool signal weak                a signal too weak to use (CER 14000)
//   ReceiverTool signal lost                no signal at all: nothing is received
//   ReceiverTool signal scenario            each multiplex reports its own figures again
#include "receiver_state.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: ReceiverTool state | signal BER CER [SNR RSSI] | signal weak | "
                         "signal lost | signal scenario\n");
    return 2;
}

bool ParseCount(const char* text, uint32_t& value) {
    char* end = nullptr;
    const unsigned long parsed = std::strtoul(text, &end, 10);
    if (end == text || *end != '\0' || text[0] == '-')
        return false;
    value = static_cast<uint32_t>(parsed);
    return true;
}

void PrintState(const receiver_standin::ReceiverState& s) {
    std::printf("holder process %u\n", s.holderProcess);
    std::printf("tuned frequency %u kHz\n", s.tunedFrequency);
    std::printf("decoded subchannels %u\n", s.decodedSubchannels);
    if (s.overrideSignal != 0)
        std::printf("signal BER %u CER %u SNR %u RSSI %u (set)\n", s.ber, s.cer, s.snr, s.rssi);
    else
        std::printf("signal as in the scenario\n");
    std::printf("handed out: video %u, audio %u, packet data %u bytes in %u blocks\n", s.videoBytes,
                s.audioBytes, s.packetBytes, s.blocks);
    std::printf("opens %u, refused %u\n", s.opens, s.refusedOpens);
}

int SetSignal(receiver_standin::SharedReceiver& receiver, bool set, uint32_t ber, uint32_t cer,
              uint32_t snr, uint32_t rssi) {
    receiver.Change([&](receiver_standin::ReceiverState& s) {
        s.overrideSignal = set ? 1 : 0;
        s.ber = ber;
        s.cer = cer;
        s.snr = snr;
        s.rssi = rssi;
    });
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    receiver_standin::SharedReceiver receiver;
    if (!receiver.IsOpen()) {
        std::fprintf(stderr, "the receiver state cannot be opened\n");
        return 1;
    }
    const std::string command = argv[1];
    if (command == "state" && argc == 2) {
        PrintState(receiver.Snapshot());
        return 0;
    }
    if (command != "signal" || argc < 3)
        return Usage();
    const std::string preset = argv[2];
    if (argc == 3 && preset == "weak")
        return SetSignal(receiver, true, 13500, 14000, 3, 12);
    if (argc == 3 && preset == "lost")
        return SetSignal(receiver, true, 20000, 20000, 0, 0);
    if (argc == 3 && preset == "scenario")
        return SetSignal(receiver, false, 0, 0, 0, 0);
    uint32_t figures[4] = {0, 0, 20, 60};
    if (argc != 4 && argc != 6)
        return Usage();
    for (int i = 2; i < argc; ++i) {
        if (!ParseCount(argv[i], figures[i - 2]))
            return Usage();
    }
    return SetSignal(receiver, true, figures[0], figures[1], figures[2], figures[3]);
}
