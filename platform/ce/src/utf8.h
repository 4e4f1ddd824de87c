// UTF-16 to UTF-8 for the byte sinks of the layer.
#pragma once

#include <string>

namespace ce::detail {

std::string ToUtf8(const std::wstring& text);

} // namespace ce::detail
