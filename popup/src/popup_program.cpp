#include "popup_program.h"

#include "main_frame.h"
#include "popup_layout.h"
#include "popup_start_kind.h"

#include "app/gui_app.h"
#include "app/gui_command_line_info.h"
#include "common/window_titles.h"
#include "ui/image_table.h"

#include "popup_image_rows.h"

namespace {

int32_t g_startKind = 0;

void ReadStartKind(const wchar_t* argument) {
    ReadPopupKind(argument, g_startKind);
}

} // namespace

static_assert(popup_image::kIdsDense, "the program's image ids run from 0 without a gap");

CUL2DImageTable g_popupImages(popup_image::g_rows);

int32_t PopupStartKind() {
    return g_startKind;
}

const CGuiProgram kPopupProgram = {
    ipc::title::POPUP,
    SW_SHOW,
    kPopupFrameStyle,
    kNoInitCode,
    false,
    CreateGuiFrame<CMainFrame>,
    []() -> CCommandLineInfo* { return new (std::nothrow) CGuiCommandLineInfo(ReadStartKind); },
};

CGuiApp theApp(kPopupProgram);
