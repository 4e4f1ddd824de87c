#include "hubdeck_program.h"

#include "main_frame.h"

#include "app/gui_app.h"
#include "common/message_codes.h"
#include "common/window_titles.h"
#include "ui/image_table.h"

#include "hubdeck_image_rows.h"

namespace {

// Only the time the loading took is printed, not each file.
const CUL2DImageLoadLog kLoadLog = {nullptr, L"\n\n MAINMENU___LoadImages: %d"};

} // namespace

static_assert(hubdeck_image::kIdsDense, "the program's image ids run from 0 without a gap");

CUL2DImageTable g_hubdeckImages(hubdeck_image::g_rows, kLoadLog);

const CGuiProgram kHubdeckProgram = {
    ipc::title::MAINSCREEN,
    SW_HIDE, // only the controller shows the main menu
    kGuiFrameStyle,
    static_cast<int>(ipc::gui_to_controller::MAIN_GUI_INIT),
    false,
    CreateGuiFrame<CMainFrame>,
    nullptr,
};

CGuiApp theApp(kHubdeckProgram);
