#include "ipc/message_global.h"

#include "common/message_names.h"
#include "common/window_titles.h"

#include <cstdio>

namespace {

struct PeerEntry {
    HWND MessageGlobal::*handle;
    const wchar_t* title;
};

// In the order of PeerWindow.
const PeerEntry kPeers[kPeerWindowCount] = {
    {&MessageGlobal::m_hwndMainGUI, ipc::title::MAINSCREEN},
    {&MessageGlobal::m_hwndMusicGUI, ipc::title::MUSIC},
    {&MessageGlobal::m_hwndMovieGUI, ipc::title::MOVIE},
    {&MessageGlobal::m_hwndPhotoGUI, ipc::title::PHOTO},
    {&MessageGlobal::m_hwndSettingGUI, ipc::title::SETTING},
    {&MessageGlobal::m_hwndDMBGUI, ipc::title::DMB},
    {&MessageGlobal::m_hwndScreenSaverGUI, ipc::title::SCREENSAVER},
    {&MessageGlobal::m_hwndRevguideGUI, ipc::title::REVGUIDE},
    {&MessageGlobal::m_hwndTelmoGUI, ipc::title::TELMO},
    {&MessageGlobal::m_hwndController, ipc::title::CONTROLLER},
    {&MessageGlobal::m_hwndPopupGUI, ipc::title::POPUP},
    {&MessageGlobal::m_hwndQarviGUI, ipc::title::NAVIGATION},
    {&MessageGlobal::m_hwndSwiftbarGUI, ipc::title::SWIFTBAR},
    {&MessageGlobal::m_hwndUpgradeGUI, ipc::title::UPGRADE},
};

// The windows findWindows refreshes, in its order.
const PeerWindow kFindOrder[] = {
    PeerWindow::kMain,    PeerWindow::kMusic,    PeerWindow::kMovie,       PeerWindow::kPhoto,
    PeerWindow::kSetting, PeerWindow::kDmb,      PeerWindow::kScreenSaver, PeerWindow::kRevguide,
    PeerWindow::kTelmo,   PeerWindow::kSwiftbar, PeerWindow::kQarvi,
};

// The start-up dump, in its order.
struct DumpEntry {
    PeerWindow peer;
    const char* name;
};
const DumpEntry kDumpOrder[] = {
    {PeerWindow::kMusic, "m_hwndMusicGUI"},
    {PeerWindow::kMovie, "m_hwndMovieGUI"},
    {PeerWindow::kPhoto, "m_hwndPhotoGUI"},
    {PeerWindow::kSetting, "m_hwndSettingGUI"},
    {PeerWindow::kDmb, "m_hwndDMBGUI"},
    {PeerWindow::kScreenSaver, "m_hwndScreenSaverGUI"},
    {PeerWindow::kRevguide, "m_hwndRevguideGUI"},
    {PeerWindow::kTelmo, "m_hwndTelmoGUI"},
    {PeerWindow::kController, "m_hwndController"},
};

// Handles are 32-bit values on the unit and are logged as such.
int HandleValue(HWND hwnd) {
    return static_cast<int>(reinterpret_cast<intptr_t>(hwnd));
}

} // namespace

const wchar_t* PeerTitle(PeerWindow peer) {
    return kPeers[static_cast<int>(peer)].title;
}

HWND& MessageGlobal::slot(PeerWindow peer) {
    return this->*kPeers[static_cast<int>(peer)].handle;
}

HWND MessageGlobal::window(PeerWindow peer) const {
    return this->*kPeers[static_cast<int>(peer)].handle;
}

void MessageGlobal::init() {
    registerMessages();
    for (int i = static_cast<int>(PeerWindow::kMain); i <= static_cast<int>(PeerWindow::kQarvi);
         ++i)
        slot(static_cast<PeerWindow>(i)) = nullptr;
    findWindows();
    findWindow(PeerWindow::kController);
    printHandles();
}

void MessageGlobal::registerMessages() {
    m_uiMsgGuiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
    m_uiMsgControllerToGui = RegisterWindowMessageW(ipc::message_name::CONTROLLER_TO_GUI_MSG);
}

void MessageGlobal::findWindows() {
    for (PeerWindow peer : kFindOrder)
        findWindow(peer);
}

HWND MessageGlobal::findWindow(PeerWindow peer) {
    HWND& handle = slot(peer);
    handle = FindWindowW(nullptr, PeerTitle(peer));
    return handle;
}

void MessageGlobal::forgetWindow(PeerWindow peer) {
    slot(peer) = nullptr;
}

std::vector<std::string> MessageGlobal::handleDump() const {
    std::vector<std::string> lines;
    for (const DumpEntry& entry : kDumpOrder) {
        char line[96];
        std::snprintf(line, sizeof(line), "\n\nMESSAGEGLOBAL___Init %s: %d", entry.name,
                      HandleValue(window(entry.peer)));
        lines.emplace_back(line);
    }
    return lines;
}

void MessageGlobal::printHandles() const {
    for (const std::string& line : handleDump())
        std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

// A post to handle 0 would become a thread message to ourselves: without a
// controller window nothing is posted or sent.
int MessageGlobal::postMessageToController(int code, int value) {
    if (m_hwndController == nullptr)
        return 0;
    PostMessageW(m_hwndController, m_uiMsgGuiToController, static_cast<WPARAM>(code),
                 static_cast<LPARAM>(value));
    return 0;
}

int MessageGlobal::sendMessageToController(int code, int value) {
    if (m_hwndController == nullptr)
        return 0;
    SendMessageW(m_hwndController, m_uiMsgGuiToController, static_cast<WPARAM>(code),
                 static_cast<LPARAM>(value));
    return 0;
}

int MessageGlobal::sendToControllerWithData(int code, int size, const void* data) {
    if (m_hwndController == nullptr || size < 0 || (size > 0 && data == nullptr))
        return 0;
    COPYDATASTRUCT record = {static_cast<ULONG_PTR>(static_cast<uint32_t>(code)),
                             static_cast<DWORD>(size), const_cast<void*>(data)};
    SendMessageW(m_hwndController, WM_COPYDATA, m_uiMsgGuiToController,
                 reinterpret_cast<LPARAM>(&record));
    return 0;
}

int MessageGlobal::sendToAllGUI(int code, int value) {
    SendMessageW(HWND_BROADCAST, m_uiMsgControllerToGui, static_cast<WPARAM>(code),
                 static_cast<LPARAM>(value));
    return 0;
}

bool MessageGlobal::isControllerMessage(UINT message) const {
    return m_uiMsgControllerToGui != 0 && message == m_uiMsgControllerToGui;
}

const COPYDATASTRUCT* MessageGlobal::acceptCopyData(UINT message, WPARAM wParam,
                                                    LPARAM lParam) const {
    return copyDataOnChannel(m_uiMsgControllerToGui, message, wParam, lParam);
}

const COPYDATASTRUCT* MessageGlobal::copyDataOnChannel(UINT channelId, UINT message, WPARAM wParam,
                                                       LPARAM lParam) {
    if (message != WM_COPYDATA || channelId == 0 || wParam != channelId)
        return nullptr;
    return reinterpret_cast<const COPYDATASTRUCT*>(lParam);
}
