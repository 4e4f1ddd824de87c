// What a media scan never enters, and whether a folder holds media
// anywhere below it. Safe on the programs' scan threads.
#pragma once

#include <afxwin.h>

// Folder names a listing never shows: the navigation software's folder on
// the SD card ("Routima_Qarvi") and "RECYCLER", case ignored.
bool IsSkippedFolder(const CString& path, const CString& name);
// Paths a media search never enters: "\SDMMC DISK\Routima_Qarvi" and
// "\RESIDENTFLASH", case ignored.
bool IsBarredPath(const CString& path);

// Whether a file of the media type (storage/media_types.h) lies in the
// folder or in any folder below it. Hidden files do not count; hidden or
// system folders and barred paths are not entered. Each folder stops
// listing at its first media file (and says so in a debug line); the
// folders above it go on. A folder that cannot be listed holds nothing.
bool HasMediaFile(const CString& folder, int type);
