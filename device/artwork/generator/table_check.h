// The checks that make a build fail: every file an image table names must
// be described, and the descriptions must be drawable.
#pragma once

#include "bitmap_description.h"
#include "canvas.h"
#include "text_painter.h"

#include <string>
#include <vector>

// One row of a program's image table, as the program compiles it.
struct TableRow {
    const char* table; // file name of the table
    int id;
    const wchar_t* name; // below the images folder; empty for an unused row
};

// Each returns one line per fault; no lines means all is well.
std::vector<std::string> CheckTables(const std::vector<TableRow>& rows,
                                     const std::vector<BitmapDescription>& descs);
std::vector<std::string> CheckDescriptions(const std::vector<BitmapDescription>& descs,
                                           TextPainter& text);

// A transparently drawn bitmap must be exactly the key or plainly not it:
// a pixel close to magenta would show as a pink fringe around the drawing.
std::vector<std::string> CheckKey(const BitmapDescription& desc, const Canvas& canvas);

// Paths compare as the unit's file system does: without case.
std::string FoldCase(const std::string& path);
