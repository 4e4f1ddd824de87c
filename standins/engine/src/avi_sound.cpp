#include "avi_sound.h"

#include <algorithm>
#include <cstring>

namespace ciplsim {

namespace {

constexpr size_t kMaxFormatBytes = 64 * 1024;
// A bound on the chunks listed, so a forged file cannot take all memory.
constexpr size_t kMaxChunks = 8u << 20;
constexpr int kMaxListDepth = 4;

uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

struct Header {
    char id[4];
    uint64_t size;
    // The list type of a "LIST" chunk, else zero.
    char type[4];
};

class Walker {
  public:
    Walker(const ReadAt& read, uint64_t fileSize) : m_read(read), m_fileSize(fileSize) {}

    bool HeaderAt(uint64_t at, Header* header) const {
        uint8_t bytes[12] = {};
        if (at + 8 > m_fileSize || !m_read(at, bytes, 8))
            return false;
        std::memcpy(header->id, bytes, 4);
        header->size = Le32(bytes + 4);
        std::memset(header->type, 0, 4);
        if (std::memcmp(header->id, "LIST", 4) == 0 && header->size >= 4 && at + 12 <= m_fileSize &&
            m_read(at + 8, bytes + 8, 4))
            std::memcpy(header->type, bytes + 8, 4);
        return true;
    }

    // Calls visit(offset, header) for each chunk in [begin, end).
    template <typename Visit> void Each(uint64_t begin, uint64_t end, Visit visit) const {
        end = std::min(end, m_fileSize);
        for (uint64_t at = begin; at + 8 <= end;) {
            Header header;
            if (!HeaderAt(at, &header) || !visit(at, header))
                return;
            at += 8 + header.size + (header.size & 1);
        }
    }

    bool Bytes(uint64_t at, uint64_t size, std::vector<uint8_t>* out) const {
        if (size > kMaxFormatBytes || at + size > m_fileSize)
            return false;
        out->assign(static_cast<size_t>(size), 0);
        return size == 0 || m_read(at, out->data(), out->size());
    }

  private:
    const ReadAt& m_read;
    uint64_t m_fileSize;
};

bool IsList(const Header& header, const char* type) {
    return std::memcmp(header.id, "LIST", 4) == 0 && std::memcmp(header.type, type, 4) == 0;
}

// The format of the first audio stream among the stream lists of "hdrl",
// and its number.
bool FindAudioStream(const Walker& walker, uint64_t begin, uint64_t end, int* stream,
                     std::vector<uint8_t>* format) {
    int number = 0;
    bool found = false;
    walker.Each(begin, end, [&](uint64_t at, const Header& header) {
        if (!IsList(header, "strl"))
            return true;
        bool audio = false;
        std::vector<uint8_t> streamFormat;
        walker.Each(at + 12, at + 8 + header.size, [&](uint64_t inner, const Header& child) {
            if (std::memcmp(child.id, "strh", 4) == 0) {
                std::vector<uint8_t> type;
                audio = child.size >= 4 && walker.Bytes(inner + 8, 4, &type) &&
                        std::memcmp(type.data(), "auds", 4) == 0;
            } else if (std::memcmp(child.id, "strf", 4) == 0) {
                walker.Bytes(inner + 8, child.size, &streamFormat);
            }
            return true;
        });
        if (audio && streamFormat.size() >= 16) {
            *stream = number;
            *format = std::move(streamFormat);
            found = true;
            return false;
        }
        ++number;
        return true;
    });
    return found;
}

// The chunks of the stream in [begin, end) of "movi", within its "rec "
// lists too.
void ListChunks(const Walker& walker, uint64_t begin, uint64_t end, const char id[4], int depth,
                AviSound* sound) {
    walker.Each(begin, end, [&](uint64_t at, const Header& header) {
        if (IsList(header, "rec ") && depth < kMaxListDepth) {
            ListChunks(walker, at + 12, at + 8 + header.size, id, depth + 1, sound);
        } else if (std::memcmp(header.id, id, 4) == 0 && header.size > 0) {
            sound->chunks.push_back({at + 8, static_cast<uint32_t>(header.size)});
            sound->totalBytes += header.size;
        }
        return sound->chunks.size() < kMaxChunks;
    });
}

} // namespace

bool FindAviSound(const ReadAt& read, uint64_t fileSize, AviSound* sound) {
    *sound = AviSound();
    uint8_t riff[12];
    if (fileSize < 12 || !read(0, riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "AVI ", 4) != 0)
        return false;
    const Walker walker(read, fileSize);
    const uint64_t end = std::min<uint64_t>(fileSize, 8 + uint64_t(Le32(riff + 4)));
    int stream = -1;
    uint64_t moviBegin = 0;
    uint64_t moviEnd = 0;
    walker.Each(12, end, [&](uint64_t at, const Header& header) {
        if (IsList(header, "hdrl") && stream < 0)
            FindAudioStream(walker, at + 12, at + 8 + header.size, &stream, &sound->format);
        if (IsList(header, "movi") && moviEnd == 0) {
            moviBegin = at + 12;
            moviEnd = at + 8 + header.size;
        }
        return true;
    });
    if (stream < 0 || stream > 99 || moviEnd == 0)
        return false;
    const char id[4] = {char('0' + stream / 10), char('0' + stream % 10), 'w', 'b'};
    ListChunks(walker, moviBegin, moviEnd, id, 0, sound);
    return !sound->chunks.empty();
}

} // namespace ciplsim
