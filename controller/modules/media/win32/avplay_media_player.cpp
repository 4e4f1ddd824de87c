#include "media/win32/avplay_media_player.h"

#include "media/win32/handed_out_text.h"
#include "services/debug_log.h"

#include "avplay/media_ctrl_dialog.h"
#include "avplay/media_ctrl_dlg.h"
#include "common/payloads.h"

#include <new>

namespace controller {

AvplayMediaPlayer::~AvplayMediaPlayer() {
    Destroy();
}

bool AvplayMediaPlayer::Launch(HWND owner) {
    if (m_media != nullptr)
        return true;
    m_media = new (std::nothrow) CMediaCtrlDlg(kMediaDialogTemplateId);
    if (m_media == nullptr) {
        DebugLog("\n\nCONTROLLER___cannot create the media object");
        return false;
    }
    IMediaCtrlDialog* dialog = nullptr;
    if (FAILED(m_media->QueryInterface(IID_IMediaCtrlDialog, reinterpret_cast<void**>(&dialog))) ||
        dialog == nullptr) {
        DebugLog("\n\nCONTROLLER___the media object has no dialog");
        return false;
    }
    const bool launched = dialog->Launch(owner) != FALSE;
    dialog->Release();
    if (!launched)
        DebugLog("\n\nCONTROLLER___cannot launch the media dialog: %lu", GetLastError());
    return launched;
}

void AvplayMediaPlayer::Destroy() {
    delete m_media;
    m_media = nullptr;
}

bool AvplayMediaPlayer::Play(const wchar_t* path) {
    return m_media != nullptr && m_media->Play(path);
}

bool AvplayMediaPlayer::Play() {
    return m_media != nullptr && m_media->Play();
}

bool AvplayMediaPlayer::Pause() {
    return m_media != nullptr && m_media->Pause();
}

void AvplayMediaPlayer::Stop() {
    if (m_media != nullptr)
        m_media->Stop();
}

long AvplayMediaPlayer::StopCloseSource() {
    return m_media != nullptr ? m_media->StopCloseSource() : 0;
}

void AvplayMediaPlayer::SeekFile(long seconds) {
    if (m_media != nullptr)
        m_media->SeekFile(seconds);
}

void AvplayMediaPlayer::FastForward() {
    if (m_media != nullptr)
        m_media->FastForward();
}

void AvplayMediaPlayer::FastBackward() {
    if (m_media != nullptr)
        m_media->FastBackward();
}

int AvplayMediaPlayer::GetPlayState() {
    return m_media != nullptr ? static_cast<int>(m_media->GetPlayState()) : kStateNone;
}

void AvplayMediaPlayer::SetVol(int level) {
    if (m_media != nullptr)
        m_media->SetVol(level);
}

void AvplayMediaPlayer::SetEQ(int preset) {
    if (m_media != nullptr)
        m_media->SetEQ(preset);
}

void AvplayMediaPlayer::SetSubtitle(bool on) {
    if (m_media != nullptr)
        m_media->SetSubtitle(on);
}

void AvplayMediaPlayer::GetMetaInfoStr(wchar_t* out, unsigned long size) {
    if (m_media != nullptr)
        m_media->GetMetaInfoStr(out, size);
}

std::optional<std::wstring> AvplayMediaPlayer::SubtitleText(WPARAM notice) {
    return HandedOutText(reinterpret_cast<const void*>(notice), ipc::SubtitlePayload::kMaxChars);
}

long AvplayMediaPlayer::UpdateVideoWindow(RECT* rect) {
    return m_media != nullptr ? m_media->UpdateVideoWindow(rect) : E_FAIL;
}

} // namespace controller
