// The hidden copy of a dialog template: only WS_VISIBLE leaves the style,
// of a plain and of an extended template alike.
#include "dialog_template.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using avplay::HiddenDialogTemplate;

constexpr DWORD kStyle = WS_POPUP | WS_VISIBLE | WS_SYSMENU | DS_SETFONT | DS_FIXEDSYS;

// A plain template: style, extended style, no items, at (800, 480), 5 x 5,
// no menu, the default class, an empty title.
std::vector<uint8_t> PlainTemplate() {
    DLGTEMPLATE header = {};
    header.style = kStyle;
    header.dwExtendedStyle = WS_EX_APPWINDOW;
    header.x = 800;
    header.y = 480;
    header.cx = 5;
    header.cy = 5;
    std::vector<uint8_t> bytes(sizeof header + 3 * sizeof(WORD), 0);
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

// An extended template as the resource compiler writes one: version 1,
// signature 0xFFFF, help id, extended style, style, then the rest.
std::vector<uint8_t> ExtendedTemplate() {
    std::vector<uint8_t> bytes(40, 0xAB);
    const WORD version = 1;
    const WORD signature = 0xFFFF;
    const DWORD helpId = 0;
    const DWORD extendedStyle = WS_EX_APPWINDOW;
    std::memcpy(bytes.data(), &version, 2);
    std::memcpy(bytes.data() + 2, &signature, 2);
    std::memcpy(bytes.data() + 4, &helpId, 4);
    std::memcpy(bytes.data() + 8, &extendedStyle, 4);
    std::memcpy(bytes.data() + 12, &kStyle, 4);
    return bytes;
}

DWORD StyleAt(const std::vector<DWORD>& copy, size_t offset) {
    DWORD style = 0;
    std::memcpy(&style, reinterpret_cast<const uint8_t*>(copy.data()) + offset, sizeof style);
    return style;
}

// Every byte but those of the style is the template's.
void ExpectSameBesidesStyle(const std::vector<uint8_t>& original, const std::vector<DWORD>& copy,
                            size_t styleOffset) {
    ASSERT_GE(copy.size() * sizeof(DWORD), original.size());
    const auto* copied = reinterpret_cast<const uint8_t*>(copy.data());
    for (size_t i = 0; i < original.size(); ++i) {
        if (i >= styleOffset && i < styleOffset + sizeof(DWORD))
            continue;
        EXPECT_EQ(copied[i], original[i]) << "byte " << i;
    }
}

TEST(HiddenDialogTemplate, PlainAndExtendedTemplatesLoseOnlyTheirVisibleStyle) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t styleOffset;
    };
    const Case cases[] = {{"plain", PlainTemplate(), 0}, {"extended", ExtendedTemplate(), 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DWORD> copy = HiddenDialogTemplate(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(StyleAt(copy, c.styleOffset), kStyle & ~static_cast<DWORD>(WS_VISIBLE));
        ExpectSameBesidesStyle(c.bytes, copy, c.styleOffset);
    }
}

TEST(HiddenDialogTemplate, ATemplateShorterThanItsHeaderGivesNoCopy) {
    const std::vector<uint8_t> plain = PlainTemplate();
    const std::vector<uint8_t> extended = ExtendedTemplate();
    EXPECT_TRUE(HiddenDialogTemplate(nullptr, 64).empty());
    EXPECT_TRUE(HiddenDialogTemplate(plain.data(), sizeof(DLGTEMPLATE) - 1).empty());
    EXPECT_TRUE(HiddenDialogTemplate(extended.data(), 25).empty());
    EXPECT_FALSE(HiddenDialogTemplate(plain.data(), sizeof(DLGTEMPLATE)).empty());
}

} // namespace
