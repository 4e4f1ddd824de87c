// Byte fixtures of the tests: ID3 version 2.3 tags with their frames, ASF
// headers with an extended content description, and a small JPEG's
// first and last bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace music_test {

using Bytes = std::vector<uint8_t>;

// Stands for a JPEG file: its start and end markers around a few bytes.
Bytes FakeJpeg();
Bytes Concat(std::initializer_list<Bytes> parts);
Bytes Ascii(const std::string& text);
// UTF-16 little-endian with a terminating zero.
Bytes Utf16z(const std::wstring& text);

// An ID3 frame: id, big-endian size (the data's, unless given), flags 0.
Bytes Id3Frame(const std::string& id, const Bytes& data);
Bytes Id3FrameClaiming(const std::string& id, uint32_t size, const Bytes& data);
// APIC data: encoding 0, MIME type, picture type 3, empty description.
Bytes ApicData(const std::string& mime, const Bytes& picture);
// A tag header ("ID3", version 3.0, flags) with the synchsafe size of the
// frames and padding that follow it.
Bytes Id3Tag(const Bytes& frames, uint8_t flags = 0, size_t padding = 16);
// The tag written unsynchronised: a 0x00 after every 0xFF that is
// followed by 0x00 or by a byte of 0xE0 or more, flag 0x80 set.
Bytes Unsynchronised(const Bytes& tag);

// An ASF descriptor of the extended content description.
Bytes AsfDescriptor(const std::wstring& name, uint16_t type, const Bytes& value);
Bytes AsfDescriptorNamed(const Bytes& name, uint16_t type, const Bytes& value);
// A "WM/Picture" value: type 3, data length, MIME type, description, picture.
Bytes WmPicture(const std::wstring& mime, const std::wstring& description, const Bytes& picture);
// An extended content description object of these descriptors.
Bytes AsfContentObject(const std::vector<Bytes>& descriptors);
// Another header object (a file properties stand-in) of `size` bytes.
Bytes AsfOtherObject(uint32_t size);
// The header object holding `objects`, counted as `count` (their number
// unless given).
Bytes AsfHeader(const std::vector<Bytes>& objects);
Bytes AsfHeaderCounting(const std::vector<Bytes>& objects, uint32_t count);

} // namespace music_test
