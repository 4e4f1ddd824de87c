// The kind of source a path names, and the state texts of the engine.
#pragma once

#include "avplay/media_session.h"

namespace avplay {

enum SourceType : int {
    kSourceFile = 0,
    kSourceTransportStream = 1,
    kSourceRecording = 2,
    kSourceSession = 3,
    kSourcePlayList = 5,
    kSourceStream = 6,
};

// "://" anywhere: a stream address; otherwise by the extension from the
// last '.', compared without regard to case.
int GetSourceType(const wchar_t* path);
// "url" for a stream address, "file" for everything else.
const wchar_t* OpenKindFor(int sourceType);

// The CIPL_STATE of a state event's text, by exact comparison; -1 for
// null or any other text.
CIPL_STATE PlayStateFromText(const wchar_t* text);

} // namespace avplay
