// CMediaCtrlDlg: the engine's events, from the engine's thread to the
// dialog's, and what each does there.
#include "avplay/media_ctrl_dlg.h"

#include "dialog_messages.h"
#include "engine_commands.h"
#include "engine_event.h"
#include "engine_event_names.h"
#include "reply_table.h"
#include "source_type.h"
#include "subtitle_texts.h"
#include "video_window.h"

#include <objbase.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>

using namespace avplay;

namespace {

int NumberOf(const wchar_t* value) {
    return value != nullptr ? static_cast<int>(wcstol(value, nullptr, 0)) : 0;
}

// Field 1 of a line of a reply text, or null.
const wchar_t* SecondField(const ReplyTable& table, int line) {
    return table.FieldCount(line) > 1 ? table.Field(line, 1) : nullptr;
}

} // namespace

void __stdcall CMediaCtrlDlg::EngineEventCallback(void* context, int32_t eventId, void* record1,
                                                  void* record2, const wchar_t* session,
                                                  const wchar_t* eventName, const wchar_t* value) {
    auto* self = static_cast<CMediaCtrlDlg*>(context);
    if (self == nullptr)
        return;
    // Events before the dialog exists, or after it is gone, are lost.
    HWND dialog = self->DialogWindow();
    if (dialog == nullptr)
        return;
    EngineEvent* event =
        NewEngineEvent(context, eventId, record1, record2, session, eventName, value);
    if (event == nullptr)
        return;
    if (!PostMessageW(dialog, kEngineEventMessage, reinterpret_cast<WPARAM>(event), 0))
        FreeEngineEvent(event);
}

LRESULT CMediaCtrlDlg::OnEngineEvent(EngineEvent* event) {
    if (event == nullptr)
        return E_INVALIDARG;
    // Another session is addressed only by a valid number that is not the
    // current session's.
    MediaSession* other = nullptr;
    if (event->session != nullptr) {
        const int index = _wtoi(event->session);
        if (index >= 0 && index < kMediaSessionCount && index != m_curSession.nIndex)
            other = &m_pSessions[index];
    }
    MediaSession& addressed = other != nullptr ? *other : m_curSession;
    const wchar_t* value = event->value;
    LRESULT result = S_OK;

    switch (ClassifyEngineEvent(event->name)) {
    case EngineEventKind::StreamTimeGet: {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        if (value != nullptr && swscanf(value, L"%d/%d/%d %d:%d:%d", &year, &month, &day, &hour,
                                        &minute, &second) == 6) {
            MediaStreamTime time = {};
            time.year = static_cast<uint16_t>(year);
            time.month = static_cast<uint16_t>(month);
            time.day = static_cast<uint16_t>(day);
            time.hour = static_cast<uint16_t>(hour);
            time.minute = static_cast<uint16_t>(minute);
            time.second = static_cast<uint16_t>(second);
            if (other != nullptr)
                other->streamTime = time;
            else
                SetStreamTime(&time, FALSE);
        }
        break;
    }
    case EngineEventKind::SubtitleText:
        if (value != nullptr) {
            wchar_t* text = TakeEventValue(event);
            if (!PostMessageW(m_hWndParent, CIPL_MPL_SubtitleTextNotify,
                              reinterpret_cast<WPARAM>(text), 0)) {
                CoTaskMemFree(text);
                break;
            }
            // Without its release message the text lives until the object.
            m_pSubtitleTexts->Hold(text);
            PostMessageW(m_hWnd, kReleaseSubtitleMessage, 0, 0);
        }
        break;
    case EngineEventKind::SignalChanged:
        if (event->record1 != nullptr)
            SetSignal(-1, TRUE);
        else
            SetSignal(static_cast<int>(reinterpret_cast<intptr_t>(event->record2)), FALSE);
        break;
    case EngineEventKind::DeviceListChanged:
        RefreshDeviceList();
        break;
    case EngineEventKind::StateChanged:
        if (value != nullptr) {
            const CIPL_STATE state = PlayStateFromText(value);
            if (other != nullptr)
                other->state = state;
            else
                SetState(state, FALSE);
        }
        break;
    case EngineEventKind::UOPChanged:
        if (value != nullptr) {
            if (other != nullptr)
                other->dwUOP = static_cast<uint32_t>(NumberOf(value));
            else
                SetUOP(NumberOf(value), FALSE);
        }
        break;
    case EngineEventKind::AudioVolume:
        if (value != nullptr) {
            if (other != nullptr)
                other->nVolume = NumberOf(value);
            else
                SetVolumeValue(NumberOf(value), FALSE);
        }
        break;
    case EngineEventKind::CurrFileEOF:
        PostMessageW(m_hWndParent, CIPL_MPL_CurrFileEOFNotify, 0, 0);
        break;
    case EngineEventKind::VideoSrcChanged:
        PostMessageW(m_hWndParent, CIPL_MPL_VideoSrcChangedNotify, 0, 0);
        break;
    case EngineEventKind::UOPDenied:
        OnUOPDenied(value);
        break;
    case EngineEventKind::SpeedChanged:
        SetSpeed(NumberOf(value), FALSE);
        break;
    case EngineEventKind::InitialEnd:
        OnInitialEnd(addressed, value);
        break;
    case EngineEventKind::DeinitialEnd:
        addressed.bSourceOpen = FALSE;
        break;
    case EngineEventKind::BatteryChanged:
        if (event->record1 != nullptr) {
            const auto* battery = static_cast<const MediaBattery*>(event->record1);
            if (other != nullptr)
                other->battery = *battery;
            else
                SetBattery(battery, FALSE);
        }
        break;
    case EngineEventKind::ServiceChanged:
        if (other != nullptr)
            other->nServiceCount = NumberOf(value);
        else
            OnServiceEvent(value);
        break;
    case EngineEventKind::UnlockUpdated:
        if (other != nullptr)
            PostMessageW(m_hWnd, kSelectSessionServiceMessage, static_cast<WPARAM>(other->nIndex),
                         0);
        break;
    case EngineEventKind::CasStatusUpdated:
        OnCasStatusUpdated(value);
        break;
    case EngineEventKind::CreateNewFile:
        if (value != nullptr)
            wcsncpy_s(m_curSession.szRecordFile, value, _TRUNCATE);
        break;
    case EngineEventKind::FileFinished:
        m_curSession.szRecordFile[0] = 0;
        break;
    case EngineEventKind::GuiExit:
        PostMessageW(m_hWnd, WM_QUIT, 0, 0);
        break;
    case EngineEventKind::ChannelRedirect:
        OnChannelRedirect(value);
        break;
    case EngineEventKind::BcasCardRemoved:
        OnBcasCardRemoved(event->record1 != nullptr);
        break;
    case EngineEventKind::Ignored:
        break;
    case EngineEventKind::Unknown:
        result = E_UNEXPECTED;
        break;
    }
    FreeEngineEvent(event);
    return result;
}

void CMediaCtrlDlg::OnServiceEvent(const wchar_t* value) {
    const int count = NumberOf(value);
    SetServiceCount(count, FALSE);
    if (count != 0) {
        Play();
        return;
    }
    m_curSession.nSelectedService = -1;
    SetCurrentService(-1, FALSE);
}

void CMediaCtrlDlg::OnUOPDenied(const wchar_t* value) {
    const ReplyTable table(value, m_wEscapeChar);
    const wchar_t* activity = SecondField(table, 0);
    if (activity == nullptr)
        return;
    const wchar_t* text = nullptr;
    if (wcscmp(activity, L"Timeshifting") == 0 || wcscmp(activity, L"Timeshifting Paused") == 0)
        text = L"Timeshifting is still in running!!";
    else if (wcscmp(activity, L"Recording") == 0)
        text = L"Record is still in running!!";
    if (text == nullptr)
        return;
    SetVideoOutput(false);
    MessageBoxW(m_hWnd, text, L"Note", MB_ICONEXCLAMATION);
    PostMessageW(m_hWnd, kVideoAllowedMessage, 0, 0);
}

void CMediaCtrlDlg::OnInitialEnd(MediaSession& session, const wchar_t* value) {
    const ReplyTable table(value, m_wEscapeChar);
    const wchar_t* source = SecondField(table, 0);
    if (source != nullptr && source[0] != 0) {
        wchar_t* copy = TaskStringCopy(source);
        if (copy != nullptr &&
            !PostMessageW(m_hWnd, kOpenSourceMessage, reinterpret_cast<WPARAM>(copy), 0))
            CoTaskMemFree(copy);
    }
    session.bSourceOpen = TRUE;
    PostMessageW(m_hWnd, kStartRecordingMessage, 0, 0);
}

void CMediaCtrlDlg::OnCasStatusUpdated(const wchar_t* value) {
    const ReplyTable table(value, m_wEscapeChar);
    if (table.LineCount() != 3)
        return;
    const wchar_t* status = SecondField(table, 2);
    if (status == nullptr)
        return;
    if (wcscmp(status, L"CA_STATUS_NO_AUTHORIZATION") == 0) {
        SetVideoOutput(false);
        SetVideoPicture(kNoAuthorisationPictureId);
    } else if (wcscmp(status, L"CA_STATUS_OK") == 0) {
        if (m_bVideoEnabled)
            SetVideoOutput(true);
        SetVideoPicture(0);
    }
}

void CMediaCtrlDlg::OnChannelRedirect(const wchar_t* value) {
    const ReplyTable table(value, m_wEscapeChar);
    const wchar_t* currentText = SecondField(table, 0);
    const wchar_t* targetText = SecondField(table, 1);
    const int current = currentText != nullptr ? _wtoi(currentText) : -1;
    const int target = targetText != nullptr ? _wtoi(targetText) : -1;
    if (target < 0)
        return;
    wchar_t text[512];
    swprintf_s(text,
               L"This operation need to switch to channel %d (current:%d) before recording.\n\n"
               L" Please click \"Yes\" button to start the recording, else, please click \"No\" "
               L"button to exit",
               target, current);
    SetVideoOutput(false);
    MessageBoxW(m_hWnd, text, L"Record Redirection", MB_YESNO);
    SetVideoOutput(true);
}

void CMediaCtrlDlg::OnBcasCardRemoved(bool withRecord) {
    SetVideoOutput(false);
    int answer;
    if (withRecord) {
        answer = MessageBoxW(
            m_hWnd,
            L"B-CAS card removed from device. We recommend that you close the player, check the "
            L"B-CAS card and reopen the player\n\n Please click \"Yes\" button to close the "
            L"player, else, please click \"No\" button to skip this message",
            L"Warning", MB_YESNO | MB_ICONSTOP);
    } else {
        answer = MessageBoxW(m_hWnd, L"B-CAS card removed from device\n\n ", L"Warning",
                             MB_ICONEXCLAMATION);
    }
    if (answer == IDYES)
        PostMessageW(m_hWnd, WM_QUIT, 0, 0);
    SetVideoOutput(true);
}

int CMediaCtrlDlg::SetSignal(int signal, BOOL force) {
    if (signal != 0 || force) {
        if (m_bVideoEnabled)
            SetVideoOutput(true);
        SetVideoPicture(0);
    } else {
        SetVideoOutput(false);
        SetVideoPicture(kNoSignalPictureId);
    }
    return 0;
}

void CMediaCtrlDlg::SetVideoOutput(bool on) {
    EngineSetInt(m_curSession.pManager, nullptr, L"video", on ? 1 : 0);
}

void CMediaCtrlDlg::SetVideoPicture(UINT resourceId) {
    if (m_curSession.pVideoWindow == nullptr)
        return;
    HWND window = m_curSession.pVideoWindow->GetHwnd();
    if (window == nullptr)
        return;
    // The library carries no such pictures: the window then shows its
    // plain face.
    HBITMAP picture = nullptr;
    if (resourceId != 0)
        picture = LoadBitmapW(GetModuleHandleW(L"Avplay.dll"), MAKEINTRESOURCEW(resourceId));
    SendMessageW(window, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
    if (picture != nullptr)
        DeleteObject(picture);
}

LRESULT CMediaCtrlDlg::OnSelectSessionService(int index, int service) {
    MediaSession* session = nullptr;
    if (m_curSession.nIndex == index)
        session = &m_curSession;
    else if (index >= 0 && index < kMediaSessionCount)
        session = &m_pSessions[index];
    if (session == nullptr)
        return 0;
    session->nCurrentService = service;
    if (session->nCurrentService != session->nSelectedService && HasEngine()) {
        EngineSelect(m_curSession.pManager, nullptr, L"service", session->nCurrentService);
        session->nSelectedService = session->nCurrentService;
    }
    return 1;
}

LRESULT CMediaCtrlDlg::OnOpenSourceRequest(wchar_t* path) {
    wchar_t reply[kOpenReplyUnits];
    int size = kOpenReplyUnits;
    const HRESULT hr = OpenSource(0, path, GetSourceType(path), reply, &size);
    CoTaskMemFree(path);
    return hr;
}

LRESULT CMediaCtrlDlg::OnVideoAllowed() {
    m_bVideoEnabled = TRUE;
    IVideoWindow* window = m_curSession.pVideoWindow;
    if (window == nullptr || SendMessageW(window->GetHwnd(), STM_GETIMAGE, IMAGE_BITMAP, 0) == 0)
        SetVideoOutput(true);
    return 1;
}
