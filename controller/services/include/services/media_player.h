// The media control object as the music and movie modules use it: the
// exports of CMediaCtrlDlg they call, on the controller's UI thread. The
// program drives the one object of the media library through it; tests
// drive a script.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace controller {

// The engine's playback state, as GetPlayState reports it.
enum PlayState : int {
    kStateNone = -1, // the engine has reported no state yet
    kStateOpened = 0,
    kStateStopped = 1,
    kStatePaused = 2,
    kStateRunning = 3,
};

class MediaPlayer {
  public:
    virtual ~MediaPlayer() = default;

    // Opens a file; playback starts when the engine has found its services.
    virtual bool Play(const wchar_t* path) = 0;
    // Starts or resumes the current service.
    virtual bool Play() = 0;
    virtual bool Pause() = 0;
    virtual void Stop() = 0;
    virtual long StopCloseSource() = 0;
    virtual void SeekFile(long seconds) = 0;
    virtual void FastForward() = 0;
    virtual void FastBackward() = 0;
    virtual int GetPlayState() = 0;

    virtual void SetVol(int level) = 0;
    virtual void SetEQ(int preset) = 0;
    virtual void SetSubtitle(bool on) = 0;
    // At most `size` units including the zero; `out` is left as it was
    // when the engine gives no information.
    virtual void GetMetaInfoStr(wchar_t* out, unsigned long size) = 0;
    virtual long UpdateVideoWindow(RECT* rect) = 0;

    // The text of the library's subtitle notice 84043 from its wParam, when
    // that is a text the library handed out; nothing for any other value,
    // which any program may post.
    virtual std::optional<std::wstring> SubtitleText(WPARAM notice) = 0;
};

} // namespace controller
