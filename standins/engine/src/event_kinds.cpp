#include "event_kinds.h"

#include <algorithm>
#include <cstring>

namespace ciplsim {

namespace {

// Ids by group: 0x1 tuner, 0x3 media player, 0x4 program guide, 0x6
// devices, 0x7 power, 0x8 recorder, 0x9 settings, 0xA user interface,
// 0xB alerts, 0xC conditional access.
constexpr EventKind kKinds[] = {
    {L"CIPL_TVC_StreamTimeGet", 0x10001, 0, 0},
    {L"CIPL_TVC_SubtitleChanged", 0x10002, 0, 0},
    {L"CIPL_TVC_SignalChanged", 0x10003, 0, 0},
    {L"CIPL_TVC_InitialStart", 0x10004, 0, 0},
    {L"CIPL_TVC_InitialEnd", 0x10005, 0, 0},
    {L"CIPL_TVC_DeinitialStart", 0x10006, 0, 0},
    {L"CIPL_TVC_DeinitialEnd", 0x10007, 0, 0},
    {L"CIPL_TVC_SigQltCtrl", 0x10008, 0, 0},
    {L"CIPL_TVC_ScanBegin", 0x10009, 0, 0},
    {L"CIPL_TVC_ScanProgress", 0x1000A, 0, 0},
    {L"CIPL_TVC_ScanCanceled", 0x1000B, 0, 0},
    {L"CIPL_TVC_ScanEnd", 0x1000C, 0, 0},
    {L"CIPL_TVC_BcasCardRemoved", 0x1000D, 0, 0},
    {L"CIPL_MPL_SubtitleText", 0x30001, 0, 0},
    {L"CIPL_MPL_StateChanged", 0x30005, 0, sizeof(StatusRecord)},
    {L"CIPL_MPL_UOPChanged", 0x30006, 0, sizeof(StatusRecord)},
    {L"CIPL_MPL_AudioVolume", 0x30007, 0, sizeof(StatusRecord)},
    {L"CIPL_MPL_SpeedChanged", 0x30008, 0, sizeof(StatusRecord)},
    {L"CIPL_MPL_UOPDenied", 0x30009, 0, 0},
    {L"CIPL_MPL_CurrFileEOF", 0x3000B, 0, sizeof(EndRecord)},
    {L"CIPL_MPL_VideoSrcChanged", 0x3000C, 0, 0},
    {L"CIPL_PGD_ServiceAdd", 0x40001, 0, 0},
    {L"CIPL_PGD_ServiceRemove", 0x40002, 0, 0},
    {L"CIPL_PGD_ServiceUpdate", 0x40003, 0, 0},
    {L"CIPL_PGD_ProgramAdd", 0x40004, 0, 0},
    {L"CIPL_PGD_ProgramRemove", 0x40005, 0, 0},
    {L"CIPL_PGD_ProgramUpdate", 0x40006, 0, 0},
    {L"CIPL_PGD_ServiceInfoUpdated", 0x40007, 0, 0},
    {L"CIPL_PGD_UnlockUpdated", 0x40008, 0, 0},
    {L"CIPL_SDM_DeviceArrival", 0x60001, 76, 0},
    {L"CIPL_SDM_DeviceRemoved", 0x60002, 0, 0},
    {L"CIPL_SDM_DeviceCollected", 0x60003, 0, 0},
    {L"CIPL_PWM_MemoryReport", 0x70001, 0, 0},
    {L"CIPL_PWM_BatteryChanged", 0x70005, 12, 0},
    {L"CIPL_MRE_CreateNewFile", 0x80001, 520, 0},
    {L"CIPL_MRE_FileFinished", 0x80004, 520, 0},
    {L"CIPL_MRE_NoDiskSpace", 0x80005, 520, 0},
    {L"CIPL_MRE_OutOfFileLmt", 0x80006, 0, 0},
    {L"CIPL_MRE_ChannelRedirect", 0x80007, 0, 0},
    {L"CIPL_MST_SettingError", 0x90001, 520, 0},
    {L"CIPL_GUI_Exit", 0xA0001, 0, 0},
    {L"CIPL_EAS_AlertStatus", 0xB0001, 0, 0},
    {L"CIPL_CAS_StatusUpdated", 0xC0001, 0, 0},
};

} // namespace

EventKind EventKindOf(const std::wstring& name) {
    for (const EventKind& kind : kKinds) {
        if (name == kind.name)
            return kind;
    }
    return {nullptr, 0, 0, 0};
}

std::vector<uint8_t> TextRecord(const std::wstring& text, size_t bytes) {
    std::vector<uint8_t> record(bytes, 0);
    if (bytes < sizeof(wchar_t))
        return record;
    const size_t units = std::min(text.size(), bytes / sizeof(wchar_t) - 1);
    std::memcpy(record.data(), text.data(), units * sizeof(wchar_t));
    return record;
}

} // namespace ciplsim
