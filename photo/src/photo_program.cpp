#include "photo_program.h"

#include "main_frame.h"

#include "app/gui_app.h"
#include "common/message_codes.h"
#include "common/window_titles.h"
#include "ui/image_table.h"

#include "photo_image_rows.h"

// The viewer loads its rows in their own order, not by id.
static_assert(photo_image::kIdLimit == 68, "68 images");

CUL2DImageTable g_photoImages(photo_image::g_rows);

const CGuiProgram kPhotoProgram = {
    ipc::title::PHOTO,
    SW_SHOW,
    kGuiFrameStyle,
    static_cast<int>(ipc::gui_to_controller::PHOTO_GUI_INIT),
    true,
    CreateGuiFrame<CMainFrame>,
    nullptr,
};

CGuiApp theApp(kPhotoProgram);
