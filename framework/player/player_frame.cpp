#include "player/player_frame.h"

#include "ui/window_messages.h"

#include <memory>
#include <utility>

namespace player {

CPlayerFrame::CPlayerFrame(const CGuiProgram& program, CUL2DImageTable* images,
                           const PlayerMessages& messages)
    : CViewFrame(program, images), m_messages(messages) {}

bool CPlayerFrame::HandleNotification(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == m_messages.fileTap) {
        Player().OnFileTap(wParam);
    } else if (message == m_messages.folderTap) {
        Player().OnFolderTap(wParam);
    } else if (message == m_messages.seek) {
        Player().OnSeek(static_cast<int32_t>(wParam));
    } else if (message == UM_BUTTON_UP) {
        Player().OnButtonUp(wParam);
    } else if (message == kLoaderDoneMessage) {
        if (std::unique_ptr<CUL2DItemList> listing = Loader().Take(wParam, lParam))
            Player().OnLoaderDone(std::move(*listing));
    } else {
        return false;
    }
    return true;
}

} // namespace player
