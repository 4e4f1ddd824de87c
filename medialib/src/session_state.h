// The stored state of a media session and its change rules: a value is
// stored when forced or when it differs from the stored one (result 0),
// otherwise nothing changes (result 1). No window and no engine here.
#pragma once

#include "avplay/media_session.h"

namespace avplay {

// The user operations that are masked while no service is counted.
constexpr uint32_t kUOPMaskedWithoutService = 0x2001;

// A new session: device, services and state -1, name "0", all else 0.
void ResetSession(MediaSession& session);
// A new session numbered index, named by its decimal index.
void ResetSession(MediaSession& session, int index, ICiplManager* manager);

int StoreCurrentService(MediaSession& session, int service, bool force);
// Always stores dwUOP; the masked copy by the rule.
int StoreUOP(MediaSession& session, uint32_t uop, bool force);
int StoreState(MediaSession& session, CIPL_STATE state, bool force);
// 1 for a null time.
int StoreStreamTime(MediaSession& session, const MediaStreamTime* time, bool force);
int StoreVolume(MediaSession& session, int volume, bool force);
int StoreBattery(MediaSession& session, const MediaBattery* battery, bool force);
// Also recomputes the masked user operations when the count turns from 0
// to non-zero or back, and picks service 0 when none is current.
int StoreServiceCount(MediaSession& session, int count, bool force);
// 1 for a negative position or, unforced, for unchanged values: the owner
// is told the position only on 0.
int StorePosition(MediaSession& session, int position, int aux, int duration, bool force);

} // namespace avplay
