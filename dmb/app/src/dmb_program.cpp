#include "dmb_program.h"

#include "dmb_command_line.h"
#include "main_frame.h"

#include "app/gui_app.h"
#include "app/gui_command_line_info.h"
#include "common/window_titles.h"
#include "ui/image_table.h"

#include "dmb_image_rows.h"

namespace dmb {

namespace {

bool g_splitViewStart = true;

void ReadArgument(const wchar_t* argument) {
    g_splitViewStart = SplitViewAllowed(argument);
}

} // namespace

CUL2DImageTable g_dmbImages(dmb_image::g_rows);

bool SplitViewStartAllowed() {
    return g_splitViewStart;
}

const CGuiProgram kDmbProgram = {
    ipc::title::DMB,
    SW_HIDE,
    kGuiFrameStyle,
    kNoInitCode,
    false,
    CreateGuiFrame<::CMainFrame>,
    []() -> CCommandLineInfo* { return new (std::nothrow) CGuiCommandLineInfo(ReadArgument); },
};

} // namespace dmb

CGuiApp theApp(dmb::kDmbProgram);
