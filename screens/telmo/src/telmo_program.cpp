#include "telmo_program.h"

#include "main_frame.h"

#include "app/gui_app.h"
#include "common/message_codes.h"
#include "common/window_titles.h"
#include "ui/image_table.h"

#include <new>

namespace {

CUL2DImageRow g_imageRows[] = {
#define IMAGE(id, name) {id, name, nullptr},
#include "telmo_images.inc"
#undef IMAGE
    {3, L"", nullptr},
};

} // namespace

// Each path and the time the loading took are printed as the table's
// default log does.
CUL2DImageTable g_telmoImages(g_imageRows);

const CGuiProgram kTelmoProgram = {
    ipc::title::TELMO,
    SW_SHOW,
    kGuiFrameStyle,
    static_cast<int>(ipc::gui_to_controller::TELMO_GUI_INIT),
    false,
    []() -> CFrameWnd* { return new (std::nothrow) CMainFrame; },
    nullptr,
};

CGuiApp theApp(kTelmoProgram);
