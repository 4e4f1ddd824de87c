// What the CE layer's process tests and their child program agree on. The
// child's mode and files come through environment variables, so its
// command line carries only the arguments under test.
#pragma once

#include <windows.h>

#include <cstdint>

namespace ce_child {

// "report": write the command line as the child sees it and end.
// "window": show a window (title in kTitleVariable) and answer probes.
// "slowstart": as "window", with a start that goes on after the window is
// made: it sends kStartSendMessage to the starter's window (its handle in
// decimal in kStarterVariable), serves the messages sent to it for
// kSlowStartMs, then posts kInitCodeMessage (wParam 1 when its send was
// answered) to the starter's window and only then runs its loop.
// "log": write kLogLines debug lines with NKDbgPrintfW and end.
constexpr wchar_t kModeVariable[] = L"CE_CHILD_MODE";
constexpr wchar_t kReportVariable[] = L"CE_CHILD_REPORT";
constexpr wchar_t kTitleVariable[] = L"CE_CHILD_TITLE";
constexpr wchar_t kStarterVariable[] = L"CE_CHILD_STARTER";

constexpr UINT kStartSendMessage = WM_APP + 1;
constexpr UINT kInitCodeMessage = WM_APP + 2;
constexpr DWORD kSlowStartMs = 300;

constexpr int kLogLines = 200;

// Report file: the UTF-16 lpCmdLine of wWinMain, then a 0 unit, then the
// full GetCommandLineW, without terminator.

// WM_COPYDATA code of a surface probe: the record carries a surface token
// in bytes 4 to 7, as the picture answers do; the child opens it and
// answers with the colour at (x, y), or CLR_INVALID when it cannot.
constexpr ULONG_PTR kProbeCode = 48;

#pragma pack(push, 1)
struct ProbeRecord {
    int32_t x;
    uint32_t surfaceToken;
    int32_t y;
};
#pragma pack(pop)
static_assert(sizeof(ProbeRecord) == 12);
static_assert(offsetof(ProbeRecord, surfaceToken) == 4);

} // namespace ce_child
