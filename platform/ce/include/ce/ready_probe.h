// The question a starter asks a program it started: does its message loop
// run? Under Wine, WaitForInputIdle leaves a handle of the child's idle
// event in the caller on every call, and the controller starts a program
// on every switch to it; the probe asks the same without a handle left.
//
// The starter makes an event, posts the probe to the program's window and
// waits for the event. A posted message is dispatched only by a message
// loop (GetMessage/PeekMessage), never while the program's thread waits in
// a send of its own, so the answer comes once the program has created its
// window, done what its creation does (posted its init code) and reached
// its loop. Every window a start waits for answers the probe from its
// window procedure:
//
//     if (message == ce::ReadyProbeMessage())
//         return ce::AnswerReadyProbe(wParam, lParam);
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace ce {

// The probe's registered message, the same in every process.
UINT ReadyProbeMessage();

// The name of the event a starter (process `starterId`) makes for its
// probe number `serial`; the probe carries both.
std::wstring ReadyAnswerName(uint32_t starterId, uint32_t serial);

// The asking side of one probe: its answer event, made under a name no
// other probe of this process used (so a late answer to an earlier probe
// cannot set it), and closed with it.
class ReadyQuestion {
  public:
    ReadyQuestion();
    ~ReadyQuestion();
    ReadyQuestion(const ReadyQuestion&) = delete;
    ReadyQuestion& operator=(const ReadyQuestion&) = delete;

    // False when the event could not be made; nothing can be asked then.
    bool Valid() const { return m_answer != nullptr; }
    // Posts the probe to the window; false when the post failed.
    bool PostTo(HWND window) const;
    // Signalled once a window answered.
    HANDLE Answer() const { return m_answer; }
    bool Answered() const;

  private:
    uint32_t m_serial;
    HANDLE m_answer;
};

// Sets the event the probe names (wParam: the starter's process id, lParam:
// the probe's number). A starter that gave up has closed its event, and the
// answer finds none. Returns 0, the probe's result.
LRESULT AnswerReadyProbe(WPARAM wParam, LPARAM lParam);

} // namespace ce
