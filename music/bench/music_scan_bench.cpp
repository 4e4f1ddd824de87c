// Benchmark: the music program's listing of every folder of a generated
// tree of 10,000 files (each folder listed as the program lists it when
// the user opens it: the subfolders that hold a song somewhere below, the
// songs, sorted), next to one bare recursive FindFirstFile walk of the same
// tree. The ratio is printed, never asserted.
//
// The tree: 20 artists of 10 albums, each album 35 songs (mp3 and wma), a
// cover, a text file and a folder of 8 scanned pictures; beside them a
// photo folder of 10 x 100 pictures that holds no song at all.
//
// Usage: music_scan_bench [rounds]   (default 5; the median of the rounds)
#include "player/media_listing.h"
#include "storage/media_types.h"

#include "testing/files.h"
#include "testing/timing.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using test_support::MedianMs;

constexpr int kArtists = 20;
constexpr int kAlbums = 10;
constexpr int kSongs = 35;
constexpr int kScans = 8;
constexpr int kPhotoFolders = 10;
constexpr int kPhotos = 100;

std::wstring Numbered(const wchar_t* format, int n) {
    wchar_t text[64];
    swprintf(text, 64, format, n);
    return text;
}

bool MakeFolder(const std::wstring& path) {
    return CreateDirectoryW(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool MakeFile(const std::wstring& path, int* files) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    ++*files;
    return true;
}

// The tree under `root`; the number of files made, -1 on a failure.
int MakeTree(const std::wstring& root) {
    int files = 0;
    const std::wstring music = root + L"\\Music";
    if (!MakeFolder(music))
        return -1;
    for (int a = 0; a < kArtists; ++a) {
        const std::wstring artist = music + Numbered(L"\\Artist %02d", a);
        if (!MakeFolder(artist))
            return -1;
        for (int b = 0; b < kAlbums; ++b) {
            const std::wstring album = artist + Numbered(L"\\Album %02d", b);
            const std::wstring scans = album + L"\\Scans";
            if (!MakeFolder(album) || !MakeFolder(scans) ||
                !MakeFile(album + L"\\cover.jpg", &files) ||
                !MakeFile(album + L"\\notes.txt", &files))
                return -1;
            for (int s = 0; s < kSongs; ++s) {
                const wchar_t* format = s % 5 == 4 ? L"\\%02d Track.wma" : L"\\%02d Track.mp3";
                if (!MakeFile(album + Numbered(format, s + 1), &files))
                    return -1;
            }
            for (int s = 0; s < kScans; ++s) {
                if (!MakeFile(scans + Numbered(L"\\scan %d.jpg", s), &files))
                    return -1;
            }
        }
    }
    const std::wstring photos = root + L"\\Photos";
    if (!MakeFolder(photos))
        return -1;
    for (int f = 0; f < kPhotoFolders; ++f) {
        const std::wstring folder = photos + Numbered(L"\\Day %02d", f);
        if (!MakeFolder(folder))
            return -1;
        for (int p = 0; p < kPhotos; ++p) {
            if (!MakeFile(folder + Numbered(L"\\IMG_%04d.jpg", p), &files))
                return -1;
        }
    }
    return files;
}

// Every entry below `folder`, once: the baseline.
void BareWalk(const std::wstring& folder, int* entries) {
    WIN32_FIND_DATAW data;
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        if (wcscmp(data.cFileName, L".") == 0 || wcscmp(data.cFileName, L"..") == 0)
            continue;
        ++*entries;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            BareWalk(folder + L"\\" + data.cFileName, entries);
    } while (FindNextFileW(find, &data));
    FindClose(find);
}

// The music program's listing of `folder` and of every folder it lists.
void ListEveryFolder(const CString& folder, int* folders, int* songs) {
    CUL2DItemList listing = player::ListMediaFolder(folder, kMediaAudio, player::ListRowImages{});
    ++*folders;
    for (int i = 0; i < listing.GetCount(); ++i) {
        const CUL2DListItem* item = listing.GetItem(i);
        if (item == nullptr)
            continue;
        if (item->nItemType == kListItemFolder)
            ListEveryFolder(item->strPath, folders, songs);
        else
            ++*songs;
    }
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const int rounds = argc > 1 ? std::max(1, _wtoi(argv[1])) : 5;
    test_support::TempFolder tree(L"music_scan_bench");
    const int files = MakeTree(tree.Path());
    if (files < 0) {
        std::printf("music_scan_bench: cannot make the tree in %ls\n", tree.Path().c_str());
        return 1;
    }

    int entries = 0;
    const double walk = MedianMs(rounds, [&] {
        entries = 0;
        BareWalk(tree.Path(), &entries);
    });
    int folders = 0;
    int songs = 0;
    const double scan = MedianMs(rounds, [&] {
        folders = songs = 0;
        ListEveryFolder(tree.Path().c_str(), &folders, &songs);
    });
    std::printf("tree: %d files, %d entries in all\n", files, entries);
    std::printf("bare FindFirstFile walk:       %9.1f ms (median of %d)\n", walk, rounds);
    std::printf("music listing of every folder: %9.1f ms, %d folders, %d songs\n", scan, folders,
                songs);
    std::printf("ratio: %.2f x the bare walk\n", scan / walk);
    return 0;
}
