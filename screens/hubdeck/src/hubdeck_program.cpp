#include "hubdeck_program.h"

#include "main_frame.h"

#include "app/gui_app.h"
#include "common/message_codes.h"
#include "common/window_titles.h"
#include "ui/image_table.h"

#include <new>

namespace {

CUL2DImageRow g_imageRows[] = {
#define IMAGE(id, name) {id, name, nullptr},
#include "hubdeck_images.inc"
#undef IMAGE
    {18, L"", nullptr},
};

// Only the time the loading took is printed, not each file.
const CUL2DImageLoadLog kLoadLog = {nullptr, L"\n\n MAINMENU___LoadImages: %d"};

} // namespace

CUL2DImageTable g_hubdeckImages(g_imageRows, kLoadLog);

const CGuiProgram kHubdeckProgram = {
    ipc::title::MAINSCREEN,
    SW_HIDE, // only the controller shows the main menu
    kGuiFrameStyle,
    static_cast<int>(ipc::gui_to_controller::MAIN_GUI_INIT),
    false,
    []() -> CFrameWnd* { return new (std::nothrow) CMainFrame; },
    nullptr,
};

CGuiApp theApp(kHubdeckProgram);
