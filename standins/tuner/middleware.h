// The stand-in tuner middleware behind thintdmb.dll's exports: a video
// player that takes the T-DMB transport stream and shows a test pattern
// through the key colour once it has data, and a DAB player that decodes
// the stand-in broadcast's audio frames into dynamic labels and slides.
// Its own thread makes every callback: the play events after an open plus
// data (1280 video, 1281 DAB), a rebuffering notice (1050) when the video
// data stops for two seconds, labels and slides as they change. The stream
// calls come on the receiver's read thread and only queue. Every call is
// logged in "\TEMP\thintdmb.log" for tests.
#pragma once

#include "common/tuner_middleware.h"

#include <windows.h>

#include <cstdint>

namespace tuner_standin {

class Middleware {
  public:
    static Middleware& Instance();

    int PlayerCreate(HWND owner, const RECT& rect, TM_PlayerEventCallback callback);
    void SetKeyColor(unsigned keyColor);
    void SetDisplayRect(const RECT& rect);
    int DabCreate(TM_DabDataCallback callback);
    int PlayerOpen();
    int DabOpen();
    void DabPlay();
    void PlayerPutStream(const uint8_t* bytes, unsigned long length);
    void DabPutStream(const uint8_t* bytes, unsigned long length);
    void PlayerStop();
    void DabStop();
    void PlayerClose();
    void PlayerDelete();
    void DabClose();

    // The stand-in's own control for tests: refuse the next opens.
    void RefuseOpens(bool player, bool dab);

  private:
    Middleware() = default;
};

// Appends one line to the middleware's log.
void LogCall(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace tuner_standin
