// The list both players show: whole pages of six rows, turned so that the
// row of the title played is on the page shown.
#pragma once

namespace player {

constexpr int kListRowsPerPage = 6;

// The first row of the page that shows `row`; the first page for -1.
constexpr int PageTop(int row) {
    return row < 0 ? 0 : row - row % kListRowsPerPage;
}

} // namespace player
