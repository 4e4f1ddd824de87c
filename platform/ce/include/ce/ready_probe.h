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

// Sets the event the probe names (wParam: the starter's process id, lParam:
// the probe's number). A starter that gave up has closed its event, and the
// answer finds none. Returns 0, the probe's result.
LRESULT AnswerReadyProbe(WPARAM wParam, LPARAM lParam);

} // namespace ce
