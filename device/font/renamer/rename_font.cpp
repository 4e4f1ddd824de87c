// rename_font IN.ttf OUT.ttf FAMILY [LINE_PERCENT]
// Copies a TrueType font with its family name set to FAMILY and, when
// LINE_PERCENT is given, its line height (as GDI measures it) scaled by
// that many percent; glyphs, widths and licence records are left as they
// are.
#include "line_metrics.h"
#include "name_table.h"
#include "sfnt_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: rename_font IN.ttf OUT.ttf FAMILY [LINE_PERCENT]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "rename_font: cannot read %s\n", argv[1]);
        return 1;
    }
    SfntFile font;
    std::string error;
    if (!ReadSfnt(bytes, font, error)) {
        std::fprintf(stderr, "rename_font: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    SfntTable* name = font.Find("name");
    if (!name) {
        std::fprintf(stderr, "rename_font: %s has no name table\n", argv[1]);
        return 1;
    }
    name->data = RenameFamily(name->data, argv[3], error);
    if (name->data.empty()) {
        std::fprintf(stderr, "rename_font: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (argc == 5 && !ScaleLineHeight(font, std::atoi(argv[4]), error)) {
        std::fprintf(stderr, "rename_font: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::vector<uint8_t> out = WriteSfnt(font);
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "rename_font: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
