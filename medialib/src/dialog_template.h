// The dialog template the hidden dialog is made from.
#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

namespace avplay {

// A copy of a dialog template, plain or extended, without WS_VISIBLE in its
// style: the dialog it makes is the one the template describes, created
// hidden instead of shown once it is initialised and hidden right after.
// Empty when `size` cannot hold the template's header.
std::vector<DWORD> HiddenDialogTemplate(const void* dialogTemplate, size_t size);

} // namespace avplay
