// Export and import of the media control library's interface.
#pragma once

#ifdef AVPLAY_BUILDING
#define AVPLAY_API __declspec(dllexport)
#else
#define AVPLAY_API __declspec(dllimport)
#endif
