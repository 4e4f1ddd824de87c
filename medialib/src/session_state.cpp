#include "session_state.h"

#include <cstring>
#include <cwchar>

namespace avplay {

void ResetSession(MediaSession& session) {
    std::memset(&session, 0, sizeof(session));
    session.nDevice = -1;
    session.nSelectedService = -1;
    session.nCurrentService = -1;
    session.state = CIPL_STATE_NONE;
    wcscpy_s(session.szName, L"0");
}

void ResetSession(MediaSession& session, int index, ICiplManager* manager) {
    ResetSession(session);
    session.nIndex = index;
    swprintf_s(session.szName, L"%d", index);
    session.pManager = manager;
}

int StoreCurrentService(MediaSession& session, int service, bool force) {
    if (!force && service == session.nCurrentService)
        return 1;
    session.nCurrentService = service;
    return 0;
}

int StoreUOP(MediaSession& session, uint32_t uop, bool force) {
    session.dwUOP = uop;
    const uint32_t masked = session.nServiceCount == 0 ? uop & ~kUOPMaskedWithoutService : uop;
    if (!force && masked == session.dwUOPMasked)
        return 1;
    session.dwUOPMasked = masked;
    return 0;
}

int StoreState(MediaSession& session, CIPL_STATE state, bool force) {
    if (!force && state == session.state)
        return 1;
    session.state = state;
    return 0;
}

int StoreStreamTime(MediaSession& session, const MediaStreamTime* time, bool force) {
    if (time == nullptr)
        return 1;
    if (!force && std::memcmp(time, &session.streamTime, sizeof(*time)) == 0)
        return 1;
    session.streamTime = *time;
    return 0;
}

int StoreVolume(MediaSession& session, int volume, bool force) {
    if (!force && volume == session.nVolume)
        return 1;
    session.nVolume = volume;
    return 0;
}

int StoreBattery(MediaSession& session, const MediaBattery* battery, bool force) {
    if (battery == nullptr)
        return 1;
    if (!force && std::memcmp(battery, &session.battery, sizeof(*battery)) == 0)
        return 1;
    session.battery = *battery;
    return 0;
}

int StoreServiceCount(MediaSession& session, int count, bool force) {
    if (!force && count == session.nServiceCount)
        return 1;
    const bool turned = (session.nServiceCount == 0) != (count == 0);
    session.nServiceCount = count;
    if (turned)
        StoreUOP(session, session.dwUOP, force);
    if (session.nCurrentService == -1 && count != 0)
        StoreCurrentService(session, 0, false);
    return 0;
}

int StorePosition(MediaSession& session, int position, int aux, int duration, bool force) {
    if (position < 0)
        return 1;
    if (!force && position == session.nPosition && aux == session.nPositionAux &&
        duration == session.nDuration)
        return 1;
    session.nPosition = position;
    session.nPositionAux = aux;
    session.nDuration = duration;
    return 0;
}

} // namespace avplay
