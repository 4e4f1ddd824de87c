// The exports of the stand-in tuner middleware thintdmb.dll
// (common/tuner_middleware.h), each logged, and the stand-in's own test
// control ThintdmbStandin_RefuseOpens.
#include "middleware.h"
#include "slide_decoder.h"

#include "common/tuner_middleware.h"

using tuner_standin::LogCall;
using tuner_standin::Middleware;

extern "C" {

int TM_Player_SndSetGain(int gain) {
    LogCall("TM_Player_SndSetGain %d", gain);
    return 1;
}

int TM_Player_Create(HWND owner, unsigned x, unsigned y, unsigned short width,
                     unsigned short height, TM_PlayerEventCallback callback, int screenWidth,
                     int screenHeight, int bitsPerPixel, _PRIORITY_SET* priorities) {
    LogCall("TM_Player_Create %u %u %u %u screen %d %d %d priorities %d %d %d %d %d", x, y, width,
            height, screenWidth, screenHeight, bitsPerPixel,
            priorities ? priorities->priority[0] : -1, priorities ? priorities->priority[1] : -1,
            priorities ? priorities->priority[2] : -1, priorities ? priorities->priority[3] : -1,
            priorities ? priorities->priority[4] : -1);
    const RECT rect = {static_cast<LONG>(x), static_cast<LONG>(y), static_cast<LONG>(x + width),
                       static_cast<LONG>(y + height)};
    return Middleware::Instance().PlayerCreate(owner, rect, callback);
}

void TM_SetKeyColor(unsigned keyColor) {
    LogCall("TM_SetKeyColor 0x%X", keyColor);
    Middleware::Instance().SetKeyColor(keyColor);
}

int TM_DAB_Create(_TMI_DABPLAYER_INITINFO* info) {
    LogCall("TM_DAB_Create");
    return Middleware::Instance().DabCreate(info != nullptr ? info->dataCallback : nullptr);
}

void TM_Player_SndSetVolume(void*, unsigned long volume) {
    LogCall("TM_Player_SndSetVolume %lu", volume);
}

void TM_DAB_SndSetVolume(void*, unsigned long volume) {
    LogCall("TM_DAB_SndSetVolume %lu", volume);
}

void TM_Player_SetBufferingSeconds(unsigned milliseconds) {
    LogCall("TM_Player_SetBufferingSeconds %u", milliseconds);
}

void TM_Player_SetBufferingPercent(unsigned percent) {
    LogCall("TM_Player_SetBufferingPercent %u", percent);
}

int TM_Player_Open(char*, int, char*, int, unsigned char audioOnly, unsigned char live) {
    const int opened = Middleware::Instance().PlayerOpen();
    LogCall("TM_Player_Open %u %u -> %d", audioOnly, live, opened);
    return opened;
}

int TM_DAB_Open(char*, int) {
    const int opened = Middleware::Instance().DabOpen();
    LogCall("TM_DAB_Open -> %d", opened);
    return opened;
}

void TM_DAB_Play(void) {
    LogCall("TM_DAB_Play");
    Middleware::Instance().DabPlay();
}

void TM_Player_PutStream(unsigned char* bytes, unsigned long length) {
    Middleware::Instance().PlayerPutStream(bytes, length);
}

void TM_DAB_PutStream(unsigned char* bytes, unsigned long length) {
    Middleware::Instance().DabPutStream(bytes, length);
}

void TM_Player_Stop(void) {
    LogCall("TM_Player_Stop");
    Middleware::Instance().PlayerStop();
}

void TM_DAB_Stop(void) {
    LogCall("TM_DAB_Stop");
    Middleware::Instance().DabStop();
}

void TM_Player_Close(void) {
    LogCall("TM_Player_Close");
    Middleware::Instance().PlayerClose();
}

void TM_Player_Delete(void) {
    LogCall("TM_Player_Delete");
    Middleware::Instance().PlayerDelete();
}

void TM_DAB_Close(void) {
    LogCall("TM_DAB_Close");
    Middleware::Instance().DabClose();
}

void TM_SetDispWindowRect(int x, int y, int width, int height) {
    LogCall("TM_SetDispWindowRect %d %d %d %d", x, y, width, height);
    Middleware::Instance().SetDisplayRect(RECT{x, y, x + width, y + height});
}

int TM_DAB_Jpeg_Decode(char* jpeg, int length, char* out, unsigned* width, unsigned* height) {
    uint32_t w = 0;
    uint32_t h = 0;
    const bool decoded =
        length > 0 &&
        tuner_standin::DecodeSlide(reinterpret_cast<const uint8_t*>(jpeg),
                                   static_cast<size_t>(length), reinterpret_cast<uint8_t*>(out),
                                   tuner_middleware::kTmSlideImageBytes, &w, &h);
    if (width != nullptr)
        *width = w;
    if (height != nullptr)
        *height = h;
    LogCall("TM_DAB_Jpeg_Decode %d bytes -> %ux%u", length, w, h);
    return decoded ? 1 : 0;
}

__declspec(dllexport) void ThintdmbStandin_RefuseOpens(int player, int dab) {
    Middleware::Instance().RefuseOpens(player != 0, dab != 0);
}

} // extern "C"
