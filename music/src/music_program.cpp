#include "music_program.h"

#include "main_frame.h"

#include "app/gui_app.h"
#include "common/message_codes.h"
#include "common/window_titles.h"
#include "ui/image_table.h"

#include "music_image_rows.h"

static_assert(music_image::kIdsDense, "the program's image ids run from 0 without a gap");
static_assert(music_image::kIdLimit == 69, "69 images");

CUL2DImageTable g_musicImages(music_image::g_rows);

const CGuiProgram kMusicProgram = {
    ipc::title::MUSIC,
    SW_SHOW,
    kGuiFrameStyle,
    static_cast<int>(ipc::gui_to_controller::MUSIC_GUI_INIT),
    true,
    CreateGuiFrame<CMainFrame>,
    nullptr,
};

CGuiApp theApp(kMusicProgram);
