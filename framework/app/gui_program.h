// What differs between the GUI programs that share the start-up skeleton:
// title, start state, frame style, init code, font and their own classes.
#pragma once

#include <afxwin.h>

#include <new>

#include <common/message_codes.h>

// The frame style of every GUI program but the popup: WS_OVERLAPPEDWINDOW
// with FWS_ADDTOTITLE. (The frame class makes borderless windows whatever
// the style says.)
constexpr DWORD kGuiFrameStyle = 0xCF8000;
constexpr DWORD kPopupFrameStyle = 0x8008;
// The frame's resources (menu 128) and the About dialog's template.
constexpr UINT kFrameResourceId = 128;
constexpr UINT kAboutDialogId = 100;
constexpr UINT kAboutCommandId = 0xE140;
// A program that posts no init code to the controller.
constexpr int kNoInitCode = -1;

struct CGuiProgram {
    const wchar_t* title; // window title and single-instance mutex name
    int startState;       // SW_SHOW, or SW_HIDE for the programs the controller shows
    DWORD frameStyle;
    int initCode;  // posted to the controller once the frame is built
    bool addsFont; // adds the unit's font (storage::kFontFile) before loading its images
    // Allocates the program's frame (nullptr when memory is short).
    CFrameWnd* (*createFrame)();
    // The program's own command-line parser; nullptr parses with the base
    // class.
    CCommandLineInfo* (*createCommandLineInfo)();
};

// CGuiProgram::createFrame of a program whose frame class is Frame.
template <class Frame> CFrameWnd* CreateGuiFrame() {
    return new (std::nothrow) Frame;
}
