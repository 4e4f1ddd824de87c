// Writes the engine's replies: lines ended by line feeds, fields separated
// by tabs, and tab, line feed and the escape character itself escaped.
#pragma once

#include <string>
#include <vector>

namespace ciplsim {

std::wstring EscapeField(const std::wstring& field, wchar_t escape);

// One field per line, each escaped and ended by a line feed. The longest
// shrinkable field is cut (before escaping, so no escape is split) until
// the whole reply fits in capacity units with its zero; empty when even
// that cannot make it fit.
std::wstring FitLines(std::vector<std::wstring> fields, const std::vector<bool>& shrinkable,
                      wchar_t escape, size_t capacity);

} // namespace ciplsim
