// `Global`'s side of the trip program: its start with its configured
// file, its end, and the window controls the controller sends it.
#include "launcher/global.h"

#include "launcher/trip_config.h"

#include "common/fixed_messages.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

namespace launcher {
namespace {

using namespace ipc;
// More than the longest accepted first line takes in any encoding, so a
// longer line is seen as one.
constexpr size_t kTripConfigReadBytes = 4096;

} // namespace

void Global::StartTrip() {
    if (m_windows.WindowExists(title::TRIP_PRESENCE)) {
        Log(L"Trip exist....\r\n");
        return;
    }
    Log(L"Trip file check !!!\r\n");
    if (!m_files.FileExists(storage::kTripProgram))
        return;
    Log(L"trip START~~~~~~~~~~~~~~~!!!!! -- 0000 \r\n");
    if (m_files.FileExists(storage::kTripConfig)) {
        const controller::FileRead config =
            m_files.ReadFile(storage::kTripConfig, kTripConfigReadBytes);
        const auto name = config.status == controller::FileRead::Status::Ok
                              ? TripConfig::FileNameFromFirstLine(config.bytes)
                              : std::nullopt;
        if (name) {
            const std::wstring from = std::wstring(storage::kSdRoot) + L"\\Trip\\" + *name;
            const std::wstring to = std::wstring(storage::kTempDir) + L"\\" + *name;
            m_files.CopyFileOver(from.c_str(), to.c_str());
        }
    }
    if (m_processes.Launch(program::kTrip.image, program::kTrip.arguments)) {
        Log(L"ExecuteProgram Success !!\r\n");
        m_record.bTripOn = 1;
    } else {
        Log(L"ExecuteProgram Fail !!\r\n");
    }
}

void Global::KillTrip() {
    m_processes.EndProcessOf(title::TRIP_PRESENCE, 1);
}

void Global::ShowTripMenu(bool on) {
    Log(L"[%ls] ShowTripMenu - %d \r\n", L"Global::ShowTripMenu", on ? 1 : 0);
    m_messages.SendTripControl(title::TRIP_MENU, trip::kControlTripMenu,
                               on ? trip::kOn : trip::kOff);
}

void Global::TripDmbBeside() {
    m_messages.SendTripControl(title::TRIP_CONTROL, trip::kControlDmbBesideNavigation, trip::kOn);
}

} // namespace launcher
