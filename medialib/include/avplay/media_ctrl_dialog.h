// IMediaCtrlDialog: the second interface of the media control object, which
// creates its hidden dialog.
#pragma once

#include <windows.h>
#include <unknwn.h>

// {1557A34D-5414-4028-AA94-33F8CC81E965}
inline constexpr GUID IID_IMediaCtrlDialog = {
    0x1557A34D, 0x5414, 0x4028, {0xAA, 0x94, 0x33, 0xF8, 0xCC, 0x81, 0xE9, 0x65}};

// The class that CoCreateCiplMediaDialog serves.
// {997387A6-BF5F-4B57-9157-3F9C7DA2EF7D}
inline constexpr GUID CLSID_CiplMediaDialog = {
    0x997387A6, 0xBF5F, 0x4B57, {0x91, 0x57, 0x3F, 0x9C, 0x7D, 0xA2, 0xEF, 0x7D}};

struct IMediaCtrlDialog : public IUnknown {
    // A modeless dialog, hidden; TRUE when the window exists.
    virtual BOOL __stdcall Create(HWND parent) = 0;
    // The media control object: closing the dialog then also ends the
    // thread's message loop, then Create. A plain dialog base: a modal run.
    virtual INT_PTR __stdcall Launch(HWND parent) = 0;
    virtual HWND __stdcall GetHwnd() = 0;
    virtual HRESULT __stdcall Reserved1() = 0;
    virtual HRESULT __stdcall Reserved2() = 0;
    virtual HRESULT __stdcall Reserved3() = 0;
    virtual LONG __stdcall Reserved4() = 0;
};
