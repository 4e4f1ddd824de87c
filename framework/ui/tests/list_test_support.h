// Test support for the list view: a host that records what the list asks
// of its window instead of doing it, and a list laid out like the media
// programs' lists in coordinates of the tests' own.
#pragma once

#include "ui/list.h"

#include <set>
#include <string>
#include <vector>

// Records, in order: "post <id> <wParam> <lParam>" (to the main window),
// "page <id> <wParam> <lParam>" (to the page window), "start <timer>",
// "stop <timer>", "post-timer <id>", "capture", "release" and "draw".
class CRecordingListHost : public CUL2DListHost {
  public:
    void PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostToWindowTitled(const wchar_t* title, UINT message, WPARAM wParam,
                            LPARAM lParam) override;
    void StartTimer(UINT_PTR id, UINT periodMs) override;
    void StopTimer(UINT_PTR id) override;
    void PostTimer(UINT_PTR id) override;
    void CaptureInput() override { log.push_back("capture"); }
    void ReleaseInput() override { log.push_back("release"); }
    void DrawOnHost(const std::function<void(CDC*)>&) override { log.push_back("draw"); }

    // The records since the last call, all of them or only the posts.
    std::vector<std::string> Take();
    std::vector<std::string> TakePosts();
    bool IsRunning(UINT_PTR id) const { return timers.count(id) != 0; }

    std::vector<std::string> log;
    std::set<UINT_PTR> timers;
    std::string pageWindowTitle;
};

// The element (100, 50) 420 x 300. Rows (100, 50)-(480, 100), 6 a page,
// one text column and one icon column at the row's right end; the
// previous arrow (480, 50)-(520, 90), the next arrow (480, 310)-(520, 350)
// and between them the track (480, 90)-(520, 310), in which a thumb 40
// high moves. File tap 1189, folder tap 1190, page change 1191.
void LayOutTestList(CUL2DList& list);

constexpr UINT kTestFileTap = 1189;
constexpr UINT kTestFolderTap = 1190;
constexpr UINT kTestPageChange = 1191;

// A list of 20 files in the test layout on a recording host, with the
// touches a finger makes.
struct CTouchedList {
    CTouchedList();
    void Down(POINT p) { list.OnLButtonDown(CPoint(p.x, p.y)); }
    void Up(POINT p) { list.OnLButtonUp(CPoint(p.x, p.y)); }
    void Move(POINT p) { list.OnMouseMove(CPoint(p.x, p.y)); }
    void Tap(POINT p) {
        Down(p);
        Up(p);
    }

    CRecordingListHost host;
    CUL2DList list;
    CUL2DItemList items;
};

// A record with one text (its name), one icon (hidden) and row images
// 1, 2, 3 (normal, pressed, selected).
CUL2DListItem FileRecord(const wchar_t* name);
CUL2DListItem FolderRecord(const wchar_t* name, int value);
// n files named "item 0" ... "item n-1".
void FillList(CUL2DItemList& items, int n);

// The point in the middle of a row slot of the test layout.
POINT RowPoint(int slot);

std::string Narrow(const CString& text);
