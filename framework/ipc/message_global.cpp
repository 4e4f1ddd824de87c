#include "ipc/message_global.h"

#include "common/message_names.h"

#include <ce/bounded_send.h>

#include <cstdio>

namespace {

// The handle member of each window, in the order of PeerWindow.
using HandleMember = HWND MessageGlobal::*;

const HandleMember kHandles[kPeerWindowCount] = {
    &MessageGlobal::m_hwndMainGUI,        &MessageGlobal::m_hwndMusicGUI,
    &MessageGlobal::m_hwndMovieGUI,       &MessageGlobal::m_hwndPhotoGUI,
    &MessageGlobal::m_hwndSettingGUI,     &MessageGlobal::m_hwndDMBGUI,
    &MessageGlobal::m_hwndScreenSaverGUI, &MessageGlobal::m_hwndRevguideGUI,
    &MessageGlobal::m_hwndTelmoGUI,       &MessageGlobal::m_hwndController,
    &MessageGlobal::m_hwndPopupGUI,       &MessageGlobal::m_hwndQarviGUI,
    &MessageGlobal::m_hwndSwiftbarGUI,    &MessageGlobal::m_hwndUpgradeGUI,
};

// The windows findWindows refreshes, in its order.
const PeerWindow kFindOrder[] = {
    PeerWindow::kMain,    PeerWindow::kMusic,    PeerWindow::kMovie,       PeerWindow::kPhoto,
    PeerWindow::kSetting, PeerWindow::kDmb,      PeerWindow::kScreenSaver, PeerWindow::kRevguide,
    PeerWindow::kTelmo,   PeerWindow::kSwiftbar, PeerWindow::kNavi,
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

// findWindows walks the top-level windows once, front to back, for every
// title at once: FindWindowW walks all of them for each title, a server
// round trip per window here. The first window with a title is the one
// FindWindowW would find; it too compares without case.
struct FoundWindows {
    HWND windows[kPeerWindowCount];
};

BOOL CALLBACK FindTitledWindow(HWND hwnd, LPARAM context) {
    FoundWindows& found = *reinterpret_cast<FoundWindows*>(context);
    // Longer than any title; a longer text is cut and matches none.
    constexpr int kTextLength = 64;
    wchar_t text[kTextLength];
    // As FindWindowW: GetWindowTextW would send WM_GETTEXT to this
    // process's own windows.
    const int length = InternalGetWindowText(hwnd, text, kTextLength);
    if (length <= 0)
        return TRUE;
    for (PeerWindow peer : kFindOrder) {
        HWND& slot = found.windows[static_cast<int>(peer)];
        if (slot == nullptr &&
            CompareStringOrdinal(text, length, PeerTitle(peer), -1, TRUE) == CSTR_EQUAL)
            slot = hwnd;
    }
    return TRUE;
}

// Handles are 32-bit values on the unit and are logged as such.
int HandleValue(HWND hwnd) {
    return static_cast<int>(reinterpret_cast<intptr_t>(hwnd));
}

} // namespace

HWND& MessageGlobal::slot(PeerWindow peer) {
    return this->*kHandles[static_cast<int>(peer)];
}

HWND MessageGlobal::window(PeerWindow peer) const {
    return this->*kHandles[static_cast<int>(peer)];
}

void MessageGlobal::init() {
    registerMessages();
    for (int i = static_cast<int>(PeerWindow::kMain); i <= static_cast<int>(PeerWindow::kNavi); ++i)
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
    FoundWindows found = {};
    EnumWindows(&FindTitledWindow, reinterpret_cast<LPARAM>(&found));
    for (PeerWindow peer : kFindOrder)
        slot(peer) = found.windows[static_cast<int>(peer)];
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
    ce::SendBounded(HWND_BROADCAST, m_uiMsgControllerToGui, static_cast<WPARAM>(code),
                    static_cast<LPARAM>(value), kPeerSendTimeoutMs);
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
