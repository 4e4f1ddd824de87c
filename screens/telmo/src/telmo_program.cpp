#include "telmo_program.h"

#include "main_frame.h"

#include "app/gui_app.h"
#include "common/message_codes.h"
#include "common/window_titles.h"
#include "ui/image_table.h"

#include "telmo_image_rows.h"

static_assert(telmo_image::kIdsDense, "the program's image ids run from 0 without a gap");

// Each path and the time the loading took are printed as the table's
// default log does.
CUL2DImageTable g_telmoImages(telmo_image::g_rows);

const CGuiProgram kTelmoProgram = {
    ipc::title::TELMO,
    SW_SHOW,
    kGuiFrameStyle,
    static_cast<int>(ipc::gui_to_controller::TELMO_GUI_INIT),
    false,
    CreateGuiFrame<CMainFrame>,
    nullptr,
};

CGuiApp theApp(kTelmoProgram);
