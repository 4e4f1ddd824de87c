// make_artwork IMAGES_DIR FONT.ttf
// Draws every bitmap of the unit into IMAGES_DIR as a 24-bit BMP, after
// checking that each file the programs' image tables name is described.
#include "bitmap_painter.h"
#include "programs/catalogue.h"
#include "table_check.h"
#include "text_painter.h"

#include <cstdio>
#include <filesystem>

namespace {

const std::vector<TableRow> kTableRows = {
#include "table_rows.inc"
};

std::filesystem::path HostPath(const std::filesystem::path& root, const std::string& path) {
    std::string host = path;
    for (char& c : host)
        if (c == '\\')
            c = '/';
    return root / host;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_artwork IMAGES_DIR FONT.ttf\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    TextPainter text;
    std::string error;
    if (!text.Open(argv[2], error)) {
        std::fprintf(stderr, "make_artwork: %s\n", error.c_str());
        return 1;
    }
    const std::vector<BitmapDescription> descs = AllBitmaps();
    std::vector<std::string> faults = CheckDescriptions(descs, text);
    const std::vector<std::string> tableFaults = CheckTables(kTableRows, descs);
    faults.insert(faults.end(), tableFaults.begin(), tableFaults.end());
    for (const std::string& f : faults)
        std::fprintf(stderr, "make_artwork: error: %s\n", f.c_str());
    if (!faults.empty())
        return 1;

    for (const BitmapDescription& desc : descs) {
        const std::filesystem::path file = HostPath(root, desc.path);
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        const Canvas canvas = PaintBitmap(desc, text);
        const std::vector<std::string> keyFaults = CheckKey(desc, canvas);
        for (const std::string& f : keyFaults)
            std::fprintf(stderr, "make_artwork: error: %s\n", f.c_str());
        if (!keyFaults.empty())
            return 1;
        if (ec || !canvas.WriteBmp(file.string())) {
            std::fprintf(stderr, "make_artwork: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    std::printf("make_artwork: %zu bitmaps in %s\n", descs.size(), root.string().c_str());
    return 0;
}
