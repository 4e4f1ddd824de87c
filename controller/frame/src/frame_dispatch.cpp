#include "frame/frame_dispatch.h"

#include "services/debug_log.h"

#include <mmsystem.h>

namespace controller {

FrameDispatch::FrameDispatch(const ModuleChain& chain, DefaultHandling defaultHandling)
    : m_chain(chain), m_default(std::move(defaultHandling)) {}

LRESULT FrameDispatch::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) const {
    DebugLog("\nCONTROLLER RECEIVE message %d\n", static_cast<int>(message));
    if ((message == MM_WOM_OPEN || message == MM_WOM_CLOSE || message == MM_WOM_DONE) &&
        m_clickSound)
        m_clickSound(message, wParam, lParam);
    if (m_guiToController != 0 && message == m_guiToController) {
        DebugLog("--------------GUI To Controller message: wParam = %d\tlParam = %d\n",
                 static_cast<int>(wParam), static_cast<int>(lParam));
        if (m_switchStep)
            m_switchStep(wParam, lParam);
    }
    m_chain.Dispatch(message, wParam, lParam);
    return m_default(message, wParam, lParam);
}

} // namespace controller
