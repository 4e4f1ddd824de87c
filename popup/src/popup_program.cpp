#include "popup_program.h"

#include "main_frame.h"
#include "popup_layout.h"
#include "popup_start_kind.h"

#include "app/gui_app.h"
#include "app/gui_command_line_info.h"
#include "common/window_titles.h"
#include "ui/image_table.h"

#include <new>

namespace {

CUL2DImageRow g_imageRows[] = {
#define IMAGE(id, name) {id, name, nullptr},
#include "popup_images.inc"
#undef IMAGE
    {popup_image::kIdLimit, L"", nullptr},
};

int32_t g_startKind = 0;

void ReadStartKind(const wchar_t* argument) {
    ReadPopupKind(argument, g_startKind);
}

} // namespace

CUL2DImageTable g_popupImages(g_imageRows);

int32_t PopupStartKind() {
    return g_startKind;
}

const CGuiProgram kPopupProgram = {
    ipc::title::POPUP,
    SW_SHOW,
    kPopupFrameStyle,
    kNoInitCode,
    false,
    []() -> CFrameWnd* { return new (std::nothrow) CMainFrame; },
    []() -> CCommandLineInfo* { return new (std::nothrow) CGuiCommandLineInfo(ReadStartKind); },
};

CGuiApp theApp(kPopupProgram);
