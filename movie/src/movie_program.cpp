#include "movie_program.h"

#include "main_frame.h"

#include "app/gui_app.h"
#include "common/message_codes.h"
#include "common/window_titles.h"
#include "ui/image_table.h"

#include "movie_image_rows.h"

static_assert(movie_image::kIdsDense, "the program's image ids run from 0 without a gap");
static_assert(movie_image::kIdLimit == 71, "71 images");

CUL2DImageTable g_movieImages(movie_image::g_rows);

const CGuiProgram kMovieProgram = {
    ipc::title::MOVIE,
    SW_SHOW,
    kGuiFrameStyle,
    static_cast<int>(ipc::gui_to_controller::MOVIE_GUI_INIT),
    true,
    CreateGuiFrame<CMainFrame>,
    nullptr,
};

CGuiApp theApp(kMovieProgram);
