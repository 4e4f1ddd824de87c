#include "engine_event_names.h"

#include <cwchar>

namespace avplay {

namespace {

struct NamedEvent {
    const wchar_t* name;
    EngineEventKind kind;
};

constexpr NamedEvent kExactNames[] = {
    {L"CIPL_TVC_StreamTimeGet", EngineEventKind::StreamTimeGet},
    {L"CIPL_MPL_SubtitleText", EngineEventKind::SubtitleText},
    {L"CIPL_TVC_SubtitleChanged", EngineEventKind::Ignored},
    {L"CIPL_TVC_SignalChanged", EngineEventKind::SignalChanged},
    {L"CIPL_SDM_DeviceArrival", EngineEventKind::DeviceListChanged},
    {L"CIPL_SDM_DeviceRemoved", EngineEventKind::DeviceListChanged},
    {L"CIPL_SDM_DeviceCollected", EngineEventKind::DeviceListChanged},
    {L"CIPL_MPL_StateChanged", EngineEventKind::StateChanged},
    {L"CIPL_MPL_UOPChanged", EngineEventKind::UOPChanged},
    {L"CIPL_MPL_AudioVolume", EngineEventKind::AudioVolume},
    {L"CIPL_MPL_CurrFileEOF", EngineEventKind::CurrFileEOF},
    {L"CIPL_MPL_VideoSrcChanged", EngineEventKind::VideoSrcChanged},
    {L"CIPL_MPL_UOPDenied", EngineEventKind::UOPDenied},
    {L"CIPL_MPL_SpeedChanged", EngineEventKind::SpeedChanged},
    {L"CIPL_TVC_InitialStart", EngineEventKind::Ignored},
    {L"CIPL_TVC_DeinitialStart", EngineEventKind::Ignored},
    {L"CIPL_TVC_SigQltCtrl", EngineEventKind::Ignored},
    {L"CIPL_TVC_InitialEnd", EngineEventKind::InitialEnd},
    {L"CIPL_TVC_DeinitialEnd", EngineEventKind::DeinitialEnd},
    {L"CIPL_PWM_BatteryChanged", EngineEventKind::BatteryChanged},
    {L"CIPL_PWM_MemoryReport", EngineEventKind::Ignored},
    {L"CIPL_PGD_ServiceAdd", EngineEventKind::ServiceChanged},
    {L"CIPL_PGD_ServiceRemove", EngineEventKind::ServiceChanged},
    {L"CIPL_PGD_ServiceUpdate", EngineEventKind::ServiceChanged},
    {L"CIPL_PGD_ProgramAdd", EngineEventKind::Ignored},
    {L"CIPL_PGD_ProgramRemove", EngineEventKind::Ignored},
    {L"CIPL_PGD_ProgramUpdate", EngineEventKind::Ignored},
    {L"CIPL_PGD_ServiceInfoUpdated", EngineEventKind::Ignored},
    {L"CIPL_PGD_UnlockUpdated", EngineEventKind::UnlockUpdated},
    {L"CIPL_EAS_AlertStatus", EngineEventKind::Ignored},
    {L"CIPL_CAS_StatusUpdated", EngineEventKind::CasStatusUpdated},
    {L"CIPL_MRE_CreateNewFile", EngineEventKind::CreateNewFile},
    {L"CIPL_MRE_FileFinished", EngineEventKind::FileFinished},
    {L"CIPL_MRE_NoDiskSpace", EngineEventKind::Ignored},
    {L"CIPL_MRE_OutOfFileLmt", EngineEventKind::Ignored},
    {L"CIPL_MST_SettingError", EngineEventKind::Ignored},
    {L"CIPL_GUI_Exit", EngineEventKind::GuiExit},
    {L"CIPL_TVC_ScanBegin", EngineEventKind::Ignored},
    {L"CIPL_TVC_ScanProgress", EngineEventKind::Ignored},
    {L"CIPL_TVC_ScanCanceled", EngineEventKind::Ignored},
    {L"CIPL_TVC_ScanEnd", EngineEventKind::Ignored},
};

constexpr NamedEvent kCaselessNames[] = {
    {L"CIPL_MRE_ChannelRedirect", EngineEventKind::ChannelRedirect},
    {L"CIPL_TVC_BcasCardRemoved", EngineEventKind::BcasCardRemoved},
};

} // namespace

EngineEventKind ClassifyEngineEvent(const wchar_t* name) {
    if (name == nullptr)
        return EngineEventKind::Unknown;
    for (const NamedEvent& entry : kExactNames) {
        if (wcscmp(name, entry.name) == 0)
            return entry.kind;
    }
    for (const NamedEvent& entry : kCaselessNames) {
        if (_wcsicmp(name, entry.name) == 0)
            return entry.kind;
    }
    return EngineEventKind::Unknown;
}

} // namespace avplay
