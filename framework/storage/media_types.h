// The media types the unit plays or shows and the file-name extensions
// that make a file one of them. Every part of the system that decides by
// extension (the media programs' scans, the list view's filter, the
// controller's picture delete) asks this one table.
#pragma once

#include <afxwin.h>

enum MediaType {
    kMediaAudio = 1,
    kMediaVideo = 2,
    kMediaImage = 3,
    kMediaText = 4,
};

// The extensions of a type (without the dot, in the order they are tested),
// ending with a null entry; only the null entry for any other type.
const wchar_t* const* MediaExtensions(int type);

// True when `name` ends in "." followed by `extension`, compared without
// regard to case. A name shorter than the extension plus two characters
// (at least one character before the dot) never matches, so ".mp3" alone
// is no audio file.
bool MatchExtension(const CString& name, const wchar_t* extension);

// True when the file name or path ends in the extension of one of the
// type's extensions; false for any type outside the table.
bool HasMediaExtension(const CString& name, int type);
