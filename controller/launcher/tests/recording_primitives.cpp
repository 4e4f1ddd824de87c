#include "recording_primitives.h"

#include "common/fixed_messages.h"
#include "common/window_titles.h"

#include <algorithm>
#include <cwctype>

namespace launcher::testing {
namespace {

// The window each program of the launch table shows once started, and
// whether it shows itself (the main menu and the DMB start hidden).
struct ProgramWindow {
    const wchar_t* imageName;
    const wchar_t* title;
    bool visible;
};

constexpr ProgramWindow kProgramWindows[] = {
    {L"Hubdeck.exe", ipc::title::MAINSCREEN, false},
    {L"Setting.exe", ipc::title::SETTING, true},
    {L"Music.exe", ipc::title::MUSIC, true},
    {L"Movie.exe", ipc::title::MOVIE, true},
    {L"Lumipic.exe", ipc::title::PHOTO, true},
    {L"Telmo.exe", ipc::title::TELMO, true},
    {L"DMB.exe", ipc::title::DMB, false},
    {L"Popup.exe", ipc::title::POPUP, true},
    {L"Swiftbar.exe", ipc::title::SWIFTBAR, true},
    {L"UpgradeView.exe", ipc::title::UPGRADE, true},
    {L"ScreenSaver.exe", ipc::title::SCREENSAVER, true},
    {L"Traviq.exe", ipc::title::TPEGSHELL, false},
    {L"TpegParser.EXE", ipc::title::TPEG_DECODER, false},
    {L"Qarvi_DMU.exe", ipc::title::NAVIGATION, true},
    {L"trip.exe", ipc::title::TRIP_PRESENCE, true},
};

std::wstring FileName(const wchar_t* path) {
    const std::wstring full = path;
    const size_t slash = full.find_last_of(L'\\');
    return slash == std::wstring::npos ? full : full.substr(slash + 1);
}

} // namespace

std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

RecordingPrimitives::RecordingPrimitives() {
    // The controller's own window is always there.
    Running(WindowId::Controller);
}

std::wstring RecordingPrimitives::Key(const wchar_t* title) {
    std::wstring key = title;
    // FindWindowW compares titles without case.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return key;
}

std::string RecordingPrimitives::Name(WindowId id) const {
    return ShortNameOf(id);
}

void RecordingPrimitives::Appear(const std::wstring& title, bool visible) {
    m_windows[Key(title.c_str())].visible = visible;
}

void RecordingPrimitives::Running(WindowId id, bool cached) {
    Appear(TitleOf(id), true);
    if (cached)
        m_cache.insert(id);
}

void RecordingPrimitives::Present(const wchar_t* title) {
    Appear(title, true);
}

void RecordingPrimitives::IgnoresClose(const wchar_t* title) {
    m_ignoringClose.insert(Key(title));
}

void RecordingPrimitives::LaunchFails(const wchar_t* imageName) {
    m_failingImages.insert(imageName);
}

void RecordingPrimitives::StartsWithoutWindow(const wchar_t* imageName) {
    m_windowlessImages.insert(imageName);
}

void RecordingPrimitives::AddFile(const std::wstring& path, const std::string& bytes) {
    m_files[path] = bytes;
    m_unopenable.erase(path);
}

void RecordingPrimitives::AddUnopenableFile(const std::wstring& path) {
    m_files[path] = {};
    m_unopenable.insert(path);
}

bool RecordingPrimitives::Exists(WindowId id) const {
    return Exists(TitleOf(id));
}

bool RecordingPrimitives::Exists(const wchar_t* title) const {
    return m_windows.count(Key(title)) != 0;
}

bool RecordingPrimitives::Visible(WindowId id) const {
    const auto it = m_windows.find(Key(TitleOf(id)));
    return it != m_windows.end() && it->second.visible;
}

int RecordingPrimitives::Count(const std::string& call) const {
    return static_cast<int>(std::count(m_calls.begin(), m_calls.end(), call));
}

void RecordingPrimitives::CloseRequest(const std::wstring& key) {
    if (m_ignoringClose.count(key) == 0)
        m_windows.erase(key);
}

bool RecordingPrimitives::Lookup(WindowId id) {
    if (Exists(id))
        m_cache.insert(id);
    else
        m_cache.erase(id);
    return Cached(id);
}

void RecordingPrimitives::LookupAll() {
    for (WindowId id : {WindowId::Main, WindowId::Music, WindowId::Movie, WindowId::Photo,
                        WindowId::Setting, WindowId::Dmb, WindowId::ScreenSaver, WindowId::Revguide,
                        WindowId::Telmo, WindowId::Swiftbar, WindowId::Navi})
        Lookup(id);
}

void RecordingPrimitives::Show(WindowId id) {
    if (!Cached(id))
        return;
    Record("show " + Name(id));
    if (Exists(id))
        m_windows[Key(TitleOf(id))].visible = true;
}

void RecordingPrimitives::Hide(WindowId id) {
    if (!Cached(id))
        return;
    Record("hide " + Name(id));
    if (Exists(id))
        m_windows[Key(TitleOf(id))].visible = false;
}

void RecordingPrimitives::BringToFront(WindowId id) {
    if (!Cached(id))
        return;
    Record("front " + Name(id));
    if (Exists(id))
        m_windows[Key(TitleOf(id))].visible = true;
}

void RecordingPrimitives::MakeTopmost(WindowId id) {
    if (!Cached(id))
        return;
    Record("topmost " + Name(id));
    if (Exists(id))
        m_windows[Key(TitleOf(id))].visible = true;
}

void RecordingPrimitives::SetForeground(WindowId id) {
    if (Cached(id))
        Record("foreground " + Name(id));
}

void RecordingPrimitives::SetFocus(WindowId id) {
    if (Cached(id))
        Record("focus " + Name(id));
}

void RecordingPrimitives::RaiseKeepOwner(WindowId id) {
    if (!Cached(id))
        return;
    Record("raise " + Name(id));
    if (Exists(id))
        m_windows[Key(TitleOf(id))].visible = true;
}

void RecordingPrimitives::LowerKeepOwner(WindowId id) {
    if (!Cached(id))
        return;
    Record("lower " + Name(id));
    if (Exists(id))
        m_windows[Key(TitleOf(id))].visible = false;
}

void RecordingPrimitives::PlaceBehind(WindowId id, WindowId above) {
    if (!Cached(id))
        return;
    Record("behind " + Name(id) + " " + Name(above));
    if (Exists(id))
        m_windows[Key(TitleOf(id))].visible = true;
}

void RecordingPrimitives::Post(WindowId id, uint32_t wParam, int32_t lParam) {
    if (!Cached(id))
        return;
    Record("post " + Name(id) + " " + std::to_string(wParam) + " " + std::to_string(lParam));
    const bool close = (wParam <= 6 && lParam == 85) || (id == WindowId::Photo && wParam == 86);
    if (close)
        CloseRequest(Key(TitleOf(id)));
}

void RecordingPrimitives::Send(WindowId id, uint32_t wParam, int32_t lParam) {
    if (!Cached(id))
        return;
    Record("send " + Name(id) + " " + std::to_string(wParam) + " " + std::to_string(lParam));
    const bool close = (wParam <= 6 && lParam == 85) || (id == WindowId::Photo && wParam == 86);
    if (close)
        CloseRequest(Key(TitleOf(id)));
}

void RecordingPrimitives::SendRecord(WindowId id, uint32_t code) {
    if (Cached(id))
        Record("record " + Name(id) + " " + std::to_string(code));
}

void RecordingPrimitives::SendNaviCommand(uint32_t command, std::optional<int32_t> value) {
    if (!Cached(WindowId::Navi))
        return;
    std::string call = "navi " + std::to_string(command);
    if (value)
        call += " " + std::to_string(*value);
    Record(call);
    if (command == 1035)
        CloseRequest(Key(TitleOf(WindowId::Navi)));
}

void RecordingPrimitives::SendDmbClose() {
    if (!Exists(WindowId::Dmb))
        return;
    Record("dmb-close");
    if (++m_dmbCloseRequests >= m_dmbClosesAfter)
        CloseRequest(Key(TitleOf(WindowId::Dmb)));
}

void RecordingPrimitives::SendToSelf(uint32_t wParam, int32_t lParam) {
    Record("self " + std::to_string(wParam) + " " + std::to_string(lParam));
}

void RecordingPrimitives::PostClose(WindowId id) {
    if (!Cached(id))
        return;
    Record("close " + Name(id));
    CloseRequest(Key(TitleOf(id)));
}

void RecordingPrimitives::PostCloseTo(const wchar_t* title) {
    if (!Exists(title))
        return;
    Record("close " + Narrow(title));
    CloseRequest(Key(title));
}

void RecordingPrimitives::SendCloseTo(const wchar_t* title) {
    if (!Exists(title))
        return;
    Record("send-close " + Narrow(title));
    CloseRequest(Key(title));
}

void RecordingPrimitives::SendTripControl(const wchar_t* title, uint32_t wParam, int32_t lParam) {
    if (Exists(title))
        Record("trip " + Narrow(title) + " " + std::to_string(wParam) + " " +
               std::to_string(lParam));
}

bool RecordingPrimitives::Launch(const wchar_t* image, const wchar_t* arguments, const wchar_t*) {
    const std::wstring name = FileName(image);
    if (m_failingImages.count(name) != 0)
        return false;
    std::string call = "launch " + Narrow(name);
    if (arguments && *arguments)
        call += " " + Narrow(arguments);
    Record(call);
    if (m_windowlessImages.count(name) != 0)
        return true;
    for (const ProgramWindow& program : kProgramWindows) {
        if (name == program.imageName)
            Appear(program.title, program.visible);
    }
    return true;
}

bool RecordingPrimitives::EndProcessOf(const wchar_t* title, uint32_t exitCode) {
    if (!Exists(title))
        return false;
    Record("end " + Narrow(title));
    m_windows.erase(Key(title));
    return true;
}

void RecordingPrimitives::Sleep(uint32_t ms) {
    Record("sleep " + std::to_string(ms));
}

void RecordingPrimitives::SetFrameTimer(uint32_t id, uint32_t ms) {
    Record("timer " + std::to_string(id) + " " + std::to_string(ms));
}

void RecordingPrimitives::KillFrameTimer(uint32_t id) {
    Record("kill-timer " + std::to_string(id));
}

void RecordingPrimitives::SetTelmo(uint8_t on) {
    Record("telmo " + std::to_string(on));
}

void RecordingPrimitives::SetTelmoAudioSource(bool on) {
    Record(on ? "telmo-audio on" : "telmo-audio off");
}

void RecordingPrimitives::SetLcdPower(bool on) {
    Record(on ? "lcd on" : "lcd off");
}

void RecordingPrimitives::FillColourKey() {
    Record("colour-key");
}

bool RecordingPrimitives::FileExists(const wchar_t* path) {
    return m_files.count(path) != 0;
}

FileRead RecordingPrimitives::ReadFile(const wchar_t* path, size_t maxBytes) {
    FileRead read;
    const auto it = m_files.find(path);
    if (it == m_files.end())
        return read;
    if (m_unopenable.count(path) != 0) {
        read.status = FileRead::Status::Unopenable;
        return read;
    }
    read.status = FileRead::Status::Ok;
    read.bytes = it->second.substr(0, maxBytes);
    return read;
}

bool RecordingPrimitives::CopyFileOver(const wchar_t* from, const wchar_t* to) {
    Record("copy " + Narrow(from) + " " + Narrow(to));
    const auto it = m_files.find(from);
    if (it == m_files.end())
        return false;
    m_files[to] = it->second;
    return true;
}

bool RecordingPrimitives::ProbeWritable(const wchar_t* path) {
    const std::wstring probe = path;
    for (const std::wstring& folder : m_readOnly) {
        if (probe.compare(0, folder.size(), folder) == 0)
            return false;
    }
    return true;
}

bool RecordingPrimitives::DeleteTree(const std::wstring& path) {
    Record("delete-tree " + Narrow(path));
    return true;
}

} // namespace launcher::testing
