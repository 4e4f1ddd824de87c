#include "table_check.h"

#include <cstdlib>
#include <map>
#include <set>

namespace {

std::string Narrow(const wchar_t* wide) {
    std::string out;
    for (; *wide; ++wide)
        out += *wide < 0x80 ? static_cast<char>(*wide) : '?';
    return out;
}

std::string Directory(const std::string& path) {
    const size_t slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

std::string FoldCase(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::vector<std::string> CheckTables(const std::vector<TableRow>& rows,
                                     const std::vector<BitmapDescription>& descs) {
    std::set<std::string> drawn;
    for (const BitmapDescription& s : descs)
        drawn.insert(FoldCase(s.path));
    std::vector<std::string> faults;
    std::set<std::pair<std::string, int>> ids;
    for (const TableRow& row : rows) {
        const std::string where = std::string(row.table) + " id " + std::to_string(row.id);
        if (!ids.insert({row.table, row.id}).second)
            faults.push_back(where + ": the id appears twice");
        const std::string name = Narrow(row.name);
        if (!name.empty() && !drawn.count(FoldCase(name)))
            faults.push_back(where + ": no artwork is drawn for \"" + name + "\"");
    }
    return faults;
}

std::vector<std::string> CheckDescriptions(const std::vector<BitmapDescription>& descs,
                                           TextPainter& text) {
    std::vector<std::string> faults;
    std::set<std::string> paths;
    // A folder spelt two ways would become two host folders, and the unit
    // (which ignores case) would see only one of them.
    std::map<std::string, std::string> folderSpelling;
    for (const BitmapDescription& s : descs) {
        const std::string where = "\"" + s.path + "\"";
        if (!paths.insert(FoldCase(s.path)).second)
            faults.push_back(where + ": described twice");
        const std::string folder = Directory(s.path);
        auto [it, inserted] = folderSpelling.emplace(FoldCase(folder), folder);
        if (!inserted && it->second != folder)
            faults.push_back(where + ": folder spelt \"" + folder + "\" and \"" + it->second +
                             "\"");
        if (s.width <= 0 || s.height <= 0)
            faults.push_back(where + ": has no size");
        if (s.frames < 1 || s.width % s.frames != 0)
            faults.push_back(where + ": width is not a whole number of frames");
        std::string texts = s.label + s.symbol;
        for (const Caption& caption : s.captions)
            texts += caption.text;
        const std::string missing = text.MissingGlyphs(texts);
        if (!missing.empty())
            faults.push_back(where + ": the font has no glyph for \"" + missing + "\"");
    }
    return faults;
}

std::vector<std::string> CheckKey(const BitmapDescription& desc, const Canvas& canvas) {
    constexpr int kNearKey = 48; // summed channel distance that still reads as magenta
    int keyPixels = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Rgb p = canvas.At(x, y);
            if (p == kTransparentKey) {
                ++keyPixels;
                continue;
            }
            const int distance = std::abs(p.r - kTransparentKey.r) +
                                 std::abs(p.g - kTransparentKey.g) +
                                 std::abs(p.b - kTransparentKey.b);
            if (desc.keyed && distance < kNearKey)
                return {"\"" + desc.path + "\": pixel " + std::to_string(x) + "," +
                        std::to_string(y) + " is nearly the key colour"};
        }
    }
    if (desc.keyed && keyPixels == 0)
        return {"\"" + desc.path + "\": drawn transparently but has no key pixels"};
    if (!desc.keyed && keyPixels > 0)
        return {"\"" + desc.path + "\": drawn opaque but holds the key colour"};
    return {};
}
