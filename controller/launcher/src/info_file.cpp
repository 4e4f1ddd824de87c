#include "launcher/info_file.h"

#include <cctype>
#include <climits>

namespace launcher {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A decimal number as "%d" reads it: blanks, an optional sign, digits.
// Advances `pos` past it; std::nullopt when there are no digits or the
// value does not fit an int32.
std::optional<int32_t> ReadNumber(std::string_view line, size_t& pos) {
    while (pos < line.size() && IsSpace(line[pos]))
        ++pos;
    bool negative = false;
    if (pos < line.size() && (line[pos] == '+' || line[pos] == '-')) {
        negative = line[pos] == '-';
        ++pos;
    }
    const size_t firstDigit = pos;
    int64_t value = 0;
    while (pos < line.size() && std::isdigit(static_cast<unsigned char>(line[pos]))) {
        value = value * 10 + (line[pos] - '0');
        if (value > static_cast<int64_t>(INT32_MAX) + 1)
            return std::nullopt;
        ++pos;
    }
    if (pos == firstDigit)
        return std::nullopt;
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

int64_t WideNumber(const FirmwareVersion& v) {
    return static_cast<int64_t>(v.a) * 1000 + static_cast<int64_t>(v.b) * 100 +
           static_cast<int64_t>(v.c) * 10 + v.d;
}

} // namespace

int32_t FirmwareVersion::Number() const {
    return static_cast<int32_t>(WideNumber(*this));
}

std::optional<std::string_view> InfoFile::Line(int index) const {
    size_t start = 0;
    for (int line = 1; line < index; ++line) {
        const size_t end = m_text.find('\n', start);
        if (end == std::string_view::npos)
            return std::nullopt;
        start = end + 1;
    }
    size_t end = m_text.find('\n', start);
    if (end == std::string_view::npos)
        end = m_text.size();
    if (start == m_text.size() && index > 1)
        return std::nullopt;
    std::string_view line = m_text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::optional<FirmwareVersion> InfoFile::Version() const {
    const auto line = Line(1);
    if (!line)
        return std::nullopt;
    int32_t parts[4] = {};
    size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            // The separator: any one character, as "%c" takes it.
            if (pos >= line->size())
                return std::nullopt;
            ++pos;
        }
        const auto part = ReadNumber(*line, pos);
        if (!part)
            return std::nullopt;
        parts[i] = *part;
    }
    const FirmwareVersion version{parts[0], parts[1], parts[2], parts[3]};
    // Parts so large that the version number overflows are no version.
    const int64_t number = WideNumber(version);
    if (number < INT32_MIN || number > INT32_MAX)
        return std::nullopt;
    return version;
}

std::optional<std::string> InfoFile::UpgradeFolder() const {
    const auto line = Line(4);
    if (!line)
        return std::nullopt;
    size_t start = 0;
    while (start < line->size() && IsSpace((*line)[start]))
        ++start;
    size_t end = start;
    while (end < line->size() && !IsSpace((*line)[end]))
        ++end;
    if (end == start || end - start > kMaxFolderName)
        return std::nullopt;
    return std::string(line->substr(start, end - start));
}

std::optional<int32_t> InfoFile::PackageMegabytes() const {
    const auto line = Line(5);
    if (!line)
        return std::nullopt;
    size_t pos = 0;
    return ReadNumber(*line, pos);
}

} // namespace launcher
