// The controller's one media control object of "Avplay.dll": created with
// the frame as owner, so the library's notices come to the frame, and
// deleted with the frame. Before it exists, and after it is gone, the
// player plays nothing (false, state -1).
#pragma once

#include "services/media_player.h"

class CMediaCtrlDlg;

namespace controller {

class AvplayMediaPlayer : public MediaPlayer {
  public:
    AvplayMediaPlayer() = default;
    ~AvplayMediaPlayer() override;
    AvplayMediaPlayer(const AvplayMediaPlayer&) = delete;
    AvplayMediaPlayer& operator=(const AvplayMediaPlayer&) = delete;

    // Creates the object and launches its hidden dialog with `owner` as
    // parent; false (logged) when either fails.
    bool Launch(HWND owner);
    void Destroy();

    bool Play(const wchar_t* path) override;
    bool Play() override;
    bool Pause() override;
    void Stop() override;
    long StopCloseSource() override;
    void SeekFile(long seconds) override;
    void FastForward() override;
    void FastBackward() override;
    int GetPlayState() override;
    void SetVol(int level) override;
    void SetEQ(int preset) override;
    void SetSubtitle(bool on) override;
    void GetMetaInfoStr(wchar_t* out, unsigned long size) override;
    long UpdateVideoWindow(RECT* rect) override;
    // The library hands its subtitle texts out as task-allocator blocks
    // that live until the notice has been handled.
    std::optional<std::wstring> SubtitleText(WPARAM notice) override;

  private:
    CMediaCtrlDlg* m_media = nullptr;
};

} // namespace controller
