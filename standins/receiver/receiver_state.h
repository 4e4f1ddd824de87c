// The stand-in receiver's state shared by every process that loads its
// driver and by ReceiverTool: a signal override that a person or a test
// sets while the unit runs, and what the driver is doing (who holds it,
// what is tuned and decoded, how many bytes it handed out, the byte counts
// brought up to date about twice a second). It lives in a named mapping of
// "\TEMP\receiver.state" on the device root.
#pragma once

#include "shared_record.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace receiver_standin {

struct ReceiverState {
    uint32_t magic;
    uint32_t size;
    // While set, every multiplex reports these figures instead of its own.
    uint32_t overrideSignal;
    uint32_t ber;
    uint32_t cer;
    uint32_t snr;
    uint32_t rssi;
    // The process holding "DMB1:", 0 when it is free.
    uint32_t holderProcess;
    uint32_t tunedFrequency; // 0 when nothing is tuned
    uint32_t decodedSubchannels;
    // Handed out since the state was made.
    uint32_t videoBytes;
    uint32_t audioBytes;
    uint32_t packetBytes;
    uint32_t blocks;
    uint32_t opens;
    uint32_t refusedOpens; // opens refused while another handle lived
    // One more with every change, so a driver sees without the lock
    // whether anything changed since it last looked.
    uint32_t changes;
    uint8_t reserved[60];
};
static_assert(sizeof(ReceiverState) == 128, "the shared receiver state has a fixed size");
static_assert(offsetof(ReceiverState, holderProcess) == 28);
static_assert(offsetof(ReceiverState, videoBytes) == 40);
static_assert(offsetof(ReceiverState, changes) == 64);

constexpr uint32_t kReceiverStateMagic = 0x31524344; // "DCR1"
constexpr const wchar_t* kStateFile = L"\\TEMP\\receiver.state";
constexpr const wchar_t* kLogFile = L"\\TEMP\\DMB1.log";

ReceiverState FreshState();

class SharedReceiver {
  public:
    SharedReceiver();
    ~SharedReceiver();
    SharedReceiver(const SharedReceiver&) = delete;
    SharedReceiver& operator=(const SharedReceiver&) = delete;

    bool IsOpen() const { return m_state != nullptr; }
    // Changes the state under the cross-process lock.
    void Change(const std::function<void(ReceiverState&)>& change);
    ReceiverState Snapshot();
    // The state's change count, read without the lock: a look costs no
    // call into the system, where a snapshot costs two.
    uint32_t Changes() const;

  private:
    standin::SharedRecord m_record;
    ReceiverState* m_state = nullptr;
};

// Appends one line to "\TEMP\DMB1.log".
void LogLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace receiver_standin
