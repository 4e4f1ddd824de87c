#include "fake_services.h"

#include "common/fixed_messages.h"
#include "common/window_titles.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <cwctype>

namespace fakes {
namespace {

// The window each program the controller starts shows once started, and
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
    {L"Revguide.exe", ipc::title::REVGUIDE, true},
};

// The windows the controller's findWindows refreshes.
constexpr PeerWindow kFoundByLookupAll[] = {
    PeerWindow::kMain,    PeerWindow::kMusic,    PeerWindow::kMovie,       PeerWindow::kPhoto,
    PeerWindow::kSetting, PeerWindow::kDmb,      PeerWindow::kScreenSaver, PeerWindow::kRevguide,
    PeerWindow::kTelmo,   PeerWindow::kSwiftbar, PeerWindow::kNavi,
};

constexpr uint32_t kCloseApplication = 85;
constexpr uint32_t kClosePhotoApplication = 86;
constexpr uint32_t kNaviClose = 1035;

std::wstring FileName(const wchar_t* path) {
    const std::wstring full = path;
    const size_t slash = full.find_last_of(L'\\');
    return slash == std::wstring::npos ? full : full.substr(slash + 1);
}

std::string Numbers(std::initializer_list<long long> values) {
    std::string text;
    for (long long value : values)
        text += " " + std::to_string(value);
    return text;
}

} // namespace

std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// FakeUnit.

FakeUnit::FakeUnit() : m_calls(&m_ownCalls) {
    // The controller's own window is always there.
    Running(PeerWindow::kController);
}

FakeUnit::FakeUnit(fakes::Calls& calls) : m_calls(&calls) {
    Running(PeerWindow::kController);
}

std::wstring FakeUnit::Key(const wchar_t* title) {
    std::wstring key = title;
    // FindWindowW compares titles without case.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return key;
}

std::string FakeUnit::Name(PeerWindow window) {
    return ipc::PeerShortName(window);
}

void FakeUnit::Record(const std::string& call) {
    std::lock_guard<std::mutex> hold(m_callsMutex);
    m_calls->push_back(call);
}

void FakeUnit::ClearCalls() {
    m_calls->clear();
    m_logs.clear();
}

void FakeUnit::Appear(const std::wstring& title, bool visible) {
    m_windows[Key(title.c_str())].visible = visible;
}

void FakeUnit::Vanish(const wchar_t* title) {
    m_windows.erase(Key(title));
}

void FakeUnit::Running(PeerWindow window, bool cached) {
    Appear(ipc::PeerTitle(window), true);
    if (cached)
        m_cache.insert(window);
}

void FakeUnit::Present(const wchar_t* title) {
    Appear(title, true);
}

void FakeUnit::IgnoresClose(const wchar_t* title) {
    m_ignoringClose.insert(Key(title));
}

void FakeUnit::LaunchFails(const wchar_t* imageName) {
    m_failingImages.insert(imageName);
}

void FakeUnit::StartsWithoutWindow(const wchar_t* imageName) {
    m_windowlessImages.insert(imageName);
}

bool FakeUnit::LaunchFailsFor(const std::wstring& imageName) const {
    return m_failingImages.count(imageName) != 0;
}

bool FakeUnit::StartsWithoutWindowFor(const std::wstring& imageName) const {
    return m_windowlessImages.count(imageName) != 0;
}

void FakeUnit::AddFile(const std::wstring& path, const std::string& bytes) {
    m_files[path] = bytes;
    m_unopenable.erase(path);
}

void FakeUnit::AddUnopenableFile(const std::wstring& path) {
    m_files[path] = {};
    m_unopenable.insert(path);
}

bool FakeUnit::IsReadOnly(const std::wstring& path) const {
    for (const std::wstring& folder : m_readOnly) {
        if (path.compare(0, folder.size(), folder) == 0)
            return true;
    }
    return false;
}

const std::string* FakeUnit::File(const std::wstring& path) const {
    const auto it = m_files.find(path);
    return it == m_files.end() ? nullptr : &it->second;
}

bool FakeUnit::Exists(PeerWindow window) const {
    return Exists(ipc::PeerTitle(window));
}

bool FakeUnit::Exists(const wchar_t* title) const {
    return m_windows.count(Key(title)) != 0;
}

bool FakeUnit::Visible(PeerWindow window) const {
    return Visible(ipc::PeerTitle(window));
}

bool FakeUnit::Visible(const wchar_t* title) const {
    const auto it = m_windows.find(Key(title));
    return it != m_windows.end() && it->second.visible;
}

int FakeUnit::Count(const std::string& call) const {
    return static_cast<int>(std::count(m_calls->begin(), m_calls->end(), call));
}

bool FakeUnit::Lookup(PeerWindow window) {
    if (m_recordCacheChanges)
        Record("cache " + Name(window));
    if (Exists(window))
        m_cache.insert(window);
    else
        m_cache.erase(window);
    return Cached(window);
}

void FakeUnit::Forget(PeerWindow window) {
    if (m_recordCacheChanges)
        Record("forget " + Name(window));
    m_cache.erase(window);
}

void FakeUnit::SetVisible(PeerWindow window, bool visible) {
    if (Exists(window))
        m_windows[Key(ipc::PeerTitle(window))].visible = visible;
}

void FakeUnit::CloseRequest(const wchar_t* title) {
    const std::wstring key = Key(title);
    if (m_ignoringClose.count(key) == 0)
        m_windows.erase(key);
}

bool FakeUnit::DmbCloseRequest() {
    if (!Exists(PeerWindow::kDmb))
        return false;
    if (++m_dmbCloseRequests >= m_dmbClosesAfter)
        CloseRequest(ipc::title::DMB);
    return true;
}

// FakeWindows.

void FakeWindows::LookupAll() {
    for (PeerWindow window : kFoundByLookupAll)
        m_unit.Lookup(window);
}

bool FakeWindows::Place(const char* step, PeerWindow window, bool visible) {
    if (!m_unit.Cached(window))
        return false;
    m_unit.Record(std::string(step) + " " + FakeUnit::Name(window));
    m_unit.SetVisible(window, visible);
    return true;
}

void FakeWindows::Show(PeerWindow window) {
    Place("show", window, true);
}

void FakeWindows::Hide(PeerWindow window) {
    Place("hide", window, false);
}

void FakeWindows::BringToFront(PeerWindow window) {
    Place("front", window, true);
}

void FakeWindows::BringToFrontUnshown(PeerWindow window) {
    if (m_unit.Cached(window))
        m_unit.Record("front-unshown " + FakeUnit::Name(window));
}

void FakeWindows::MakeTopmost(PeerWindow window) {
    Place("topmost", window, true);
}

void FakeWindows::SetForeground(PeerWindow window) {
    if (!m_unit.Cached(window))
        return;
    m_unit.Record("foreground " + FakeUnit::Name(window));
    foreground = window;
}

void FakeWindows::SetFocus(PeerWindow window) {
    if (m_unit.Cached(window))
        m_unit.Record("focus " + FakeUnit::Name(window));
}

void FakeWindows::RaiseKeepOwner(PeerWindow window) {
    Place("raise", window, true);
}

void FakeWindows::LowerKeepOwner(PeerWindow window) {
    Place("lower", window, false);
}

void FakeWindows::PlaceBehind(PeerWindow window, PeerWindow above) {
    if (!m_unit.Cached(window))
        return;
    m_unit.Record("behind " + FakeUnit::Name(window) + " " + FakeUnit::Name(above));
    m_unit.SetVisible(window, true);
}

bool FakeWindows::IsForeground(PeerWindow window) {
    return m_unit.Cached(window) && foreground == window;
}

// FakeMessages.

void FakeMessages::Keep(uint32_t code, const void* data, uint32_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    std::lock_guard<std::mutex> hold(m_copiesMutex);
    m_copies.push_back({code, std::vector<uint8_t>(bytes, bytes + size)});
}

void FakeMessages::CloseIfRequested(PeerWindow window, uint32_t wParam, int32_t lParam) {
    const bool close = (wParam <= 6 && lParam == static_cast<int32_t>(kCloseApplication)) ||
                       (window == PeerWindow::kPhoto && wParam == kClosePhotoApplication);
    if (close)
        m_unit.CloseRequest(ipc::PeerTitle(window));
}

void FakeMessages::Post(PeerWindow window, uint32_t wParam, int32_t lParam) {
    if (!m_unit.Cached(window))
        return;
    m_unit.Record("post " + FakeUnit::Name(window) + Numbers({wParam, lParam}));
    CloseIfRequested(window, wParam, lParam);
}

void FakeMessages::Send(PeerWindow window, uint32_t wParam, int32_t lParam) {
    if (!m_unit.Cached(window))
        return;
    m_unit.Record("send " + FakeUnit::Name(window) + Numbers({wParam, lParam}));
    CloseIfRequested(window, wParam, lParam);
}

void FakeMessages::Copy(PeerWindow window, uint32_t code, const void* data, uint32_t size) {
    if (!m_unit.Cached(window))
        return;
    m_unit.Record("copy " + FakeUnit::Name(window) + Numbers({code, size}));
    Keep(code, data, size);
}

void FakeMessages::CopyToAll(uint32_t code, const void* data, uint32_t size) {
    m_unit.Record("copyall" + Numbers({code, size}));
    Keep(code, data, size);
}

void FakeMessages::CopyToMediaPrograms(uint32_t code, const void* data, uint32_t size) {
    m_unit.Record("copymedia" + Numbers({code, size}));
    Keep(code, data, size);
}

void FakeMessages::PostRemoteKey(PeerWindow window, uint32_t key) {
    if (m_unit.Cached(window))
        m_unit.Record("key " + FakeUnit::Name(window) + " " + std::to_string(key));
}

void FakeMessages::PostToAll(uint32_t code, int32_t argument) {
    m_unit.Record("post-all" + Numbers({code, argument}));
}

void FakeMessages::SendToAll(uint32_t code, int32_t argument) {
    m_unit.Record("send-all" + Numbers({code, argument}));
}

void FakeMessages::SendNaviCommand(uint32_t command, std::optional<int32_t> value) {
    if (!m_unit.Cached(PeerWindow::kNavi))
        return;
    std::string call = "navi " + std::to_string(command);
    if (value)
        call += " " + std::to_string(*value);
    m_unit.Record(call);
    if (command == kNaviClose)
        m_unit.CloseRequest(ipc::title::NAVIGATION);
}

void FakeMessages::SendDmbClose() {
    if (!m_unit.Exists(PeerWindow::kDmb))
        return;
    m_unit.Record("dmb-close");
    m_unit.DmbCloseRequest();
}

void FakeMessages::PostClose(PeerWindow window) {
    if (!m_unit.Cached(window))
        return;
    m_unit.Record("close " + FakeUnit::Name(window));
    m_unit.CloseRequest(ipc::PeerTitle(window));
}

void FakeMessages::PostCloseTo(const wchar_t* title) {
    if (!m_unit.Exists(title))
        return;
    m_unit.Record("close " + Narrow(title));
    m_unit.CloseRequest(title);
}

void FakeMessages::SendCloseTo(const wchar_t* title) {
    if (!m_unit.Exists(title))
        return;
    m_unit.Record("send-close " + Narrow(title));
    m_unit.CloseRequest(title);
}

void FakeMessages::SendTripControl(const wchar_t* title, uint32_t wParam, int32_t lParam) {
    if (m_unit.Exists(title))
        m_unit.Record("trip " + Narrow(title) + Numbers({wParam, lParam}));
}

// FakeProcesses.

bool FakeProcesses::Launch(const wchar_t* image, const wchar_t* arguments) {
    return Start("launch", image, arguments);
}

void FakeProcesses::LaunchAside(const wchar_t* image, const wchar_t* arguments) {
    AwaitLaunchAside();
    m_aside = Start("launch-aside", image, arguments);
}

bool FakeProcesses::AwaitLaunchAside() {
    const bool started = m_aside.value_or(false);
    m_aside.reset();
    return started;
}

bool FakeProcesses::Start(const char* verb, const wchar_t* image, const wchar_t* arguments) {
    const std::wstring name = FileName(image);
    if (m_unit.LaunchFailsFor(name))
        return false;
    std::string call = std::string(verb) + " " + Narrow(name);
    if (arguments && *arguments)
        call += " " + Narrow(arguments);
    m_unit.Record(call);
    if (m_unit.StartsWithoutWindowFor(name))
        return true;
    for (const ProgramWindow& program : kProgramWindows) {
        if (name == program.imageName)
            m_unit.Appear(program.title, program.visible && !m_unit.StartsHiddenFor(name));
    }
    return true;
}

void FakeProcesses::WaitForStart(const wchar_t*, uint32_t waitMs) {
    if (waitMs != 0)
        m_unit.Record("sleep " + std::to_string(waitMs));
}

bool FakeProcesses::EndProcessOf(const wchar_t* title, uint32_t) {
    if (!m_unit.Exists(title))
        return false;
    m_unit.Record("end " + Narrow(title));
    m_unit.Vanish(title);
    return true;
}

bool FakeProcesses::CloseAndAwaitEnd(const wchar_t* title, const std::function<void()>& close,
                                     uint32_t limitMs) {
    const bool there = m_unit.Exists(title);
    close();
    if (!there)
        return true;
    m_unit.Record("await-end " + Narrow(title) + " " + std::to_string(limitMs));
    return !m_unit.Exists(title);
}

// FakeFiles.

controller::FileRead FakeFiles::ReadFile(const wchar_t* path, size_t maxBytes) {
    controller::FileRead read;
    const std::string* bytes = m_unit.File(path);
    if (bytes == nullptr)
        return read;
    if (m_unit.IsUnopenable(path)) {
        read.status = controller::FileRead::Status::Unopenable;
        return read;
    }
    read.status = controller::FileRead::Status::Ok;
    read.bytes = bytes->substr(0, maxBytes);
    return read;
}

std::optional<uint64_t> FakeFiles::FileSize(const wchar_t* path) {
    const std::string* bytes = m_unit.File(path);
    if (bytes == nullptr || m_unit.IsUnopenable(path))
        return std::nullopt;
    return bytes->size();
}

bool FakeFiles::CopyFileOver(const wchar_t* from, const wchar_t* to) {
    m_unit.Record("copy " + Narrow(from) + " " + Narrow(to));
    const std::string* bytes = m_unit.File(from);
    if (bytes == nullptr)
        return false;
    m_unit.StoreFile(to, *bytes);
    return true;
}

bool FakeFiles::ProbeWritable(const wchar_t* path) {
    return !m_unit.IsReadOnly(path);
}

bool FakeFiles::DeleteTree(const std::wstring& path) {
    m_unit.Record("delete-tree " + Narrow(path));
    return true;
}

bool FakeFiles::RemoveFile(const std::wstring& path) {
    m_unit.Record("delete " + Narrow(path));
    return m_unit.EraseFile(path);
}

// FakeFrame.

void FakeFrame::SetTimer(uint32_t id, uint32_t ms) {
    m_unit.Record("timer" + Numbers({id, ms}));
}

void FakeFrame::KillTimer(uint32_t id) {
    m_unit.Record("kill-timer " + std::to_string(id));
}

void FakeFrame::SendToSelf(uint32_t code, int32_t argument) {
    m_unit.Record("self" + Numbers({code, argument}));
}

void FakeFrame::PostToSelf(uint32_t code, int32_t argument) {
    m_unit.Record("post-self" + Numbers({code, argument}));
}

void FakeFrame::CopyToSelf(uint32_t code, const void* data, uint32_t size) {
    m_unit.Record("copy-self" + Numbers({code, size}));
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_copies.push_back({code, std::vector<uint8_t>(bytes, bytes + size)});
}

void FakeFrame::Sleep(uint32_t ms) {
    m_unit.Record("sleep " + std::to_string(ms));
}

// FakeBoard.

void FakeBoard::SetVolumeLevel(int level) {
    m_calls.push_back("volume " + std::to_string(level));
}

void FakeBoard::SetBrightness(int level) {
    m_calls.push_back("brightness " + std::to_string(level));
}

void FakeBoard::SetFmtPower(bool on) {
    m_calls.push_back(on ? "fmt power 1" : "fmt power 0");
}

void FakeBoard::TuneFmt(double mhz) {
    char text[32];
    std::snprintf(text, sizeof(text), "tune %.1f", mhz);
    m_calls.push_back(text);
}

void FakeBoard::SetAudioSource(int source) {
    m_calls.push_back("audio " + std::to_string(source));
}

void FakeBoard::SetLcdPower(bool on) {
    m_calls.push_back(on ? "lcd on" : "lcd off");
}

void FakeBoard::BootingDone() {
    m_calls.push_back("booting done");
}

void FakeBoard::CalibrateTouch() {
    m_calls.push_back("calibrate touch");
}

void FakeBoard::SetTelmo(uint8_t on) {
    m_calls.push_back("telmo " + std::to_string(on));
}

void FakeBoard::SetTelmoVolume(int32_t volume) {
    m_calls.push_back("telmo-volume " + std::to_string(volume));
}

void FakeBoard::SetTelmoArea(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    m_calls.push_back("telmo-area" + Numbers({left, top, right, bottom}));
}

// FakeRecordStore.

bool FakeRecordStore::Write() {
    m_calls.push_back("write");
    return written;
}

// FakeMediaPlayer.

bool FakeMediaPlayer::Play(const wchar_t* path) {
    m_calls.push_back("play " + Narrow(path));
    return playFileResult;
}

bool FakeMediaPlayer::Play() {
    m_calls.push_back("play");
    return playResult;
}

bool FakeMediaPlayer::Pause() {
    m_calls.push_back("pause");
    return pauseResult;
}

void FakeMediaPlayer::Stop() {
    m_calls.push_back("stop");
}

long FakeMediaPlayer::StopCloseSource() {
    m_calls.push_back("close-source");
    return 0;
}

void FakeMediaPlayer::SeekFile(long seconds) {
    m_calls.push_back("seek " + std::to_string(seconds));
}

void FakeMediaPlayer::FastForward() {
    m_calls.push_back("forward");
}

void FakeMediaPlayer::FastBackward() {
    m_calls.push_back("backward");
}

void FakeMediaPlayer::SetVol(int level) {
    m_calls.push_back("setvol " + std::to_string(level));
}

void FakeMediaPlayer::SetEQ(int preset) {
    m_calls.push_back("eq " + std::to_string(preset));
}

void FakeMediaPlayer::SetSubtitle(bool on) {
    m_calls.push_back(on ? "subtitle on" : "subtitle off");
}

void FakeMediaPlayer::GetMetaInfoStr(wchar_t* out, unsigned long size) {
    m_calls.push_back("meta " + std::to_string(size));
    const size_t units = metaText.size() < size ? metaText.size() : size - 1;
    wmemcpy(out, metaText.data(), units);
    out[units] = L'\0';
}

std::optional<std::wstring> FakeMediaPlayer::SubtitleText(WPARAM notice) {
    for (const wchar_t* text : m_handedOut) {
        if (reinterpret_cast<WPARAM>(text) == notice)
            return std::wstring(text);
    }
    return std::nullopt;
}

long FakeMediaPlayer::UpdateVideoWindow(RECT* rect) {
    m_calls.push_back("video" + Numbers({rect->left, rect->top, rect->right, rect->bottom}));
    return 0;
}

} // namespace fakes
