// The controller frame's window procedure as plain steps, for every
// message: wave-out notifications to the click-sound player; for
// "GUI_TO_CONTROLLER_MSG" the screen-switch step on wParam; then the
// module chain; finally the frame's default handling, whose result is the
// result of the call. A module or the switch step may send to the frame
// again (a self-sent pause before a switch); that nested message runs the
// same steps.
#pragma once

#include "frame/module_chain.h"

#include <windows.h>

#include <functional>

namespace controller {

class FrameDispatch {
  public:
    using ClickSoundHandler = std::function<void(UINT message, WPARAM, LPARAM)>;
    using SwitchStep = std::function<void(WPARAM code, LPARAM argument)>;
    using DefaultHandling = std::function<LRESULT(UINT message, WPARAM, LPARAM)>;

    FrameDispatch(const ModuleChain& chain, DefaultHandling defaultHandling);

    void SetGuiToControllerMessage(UINT id) { m_guiToController = id; }
    void SetClickSoundHandler(ClickSoundHandler handler) { m_clickSound = std::move(handler); }
    void SetSwitchStep(SwitchStep step) { m_switchStep = std::move(step); }

    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam) const;

  private:
    const ModuleChain& m_chain;
    DefaultHandling m_default;
    ClickSoundHandler m_clickSound;
    SwitchStep m_switchStep;
    UINT m_guiToController = 0;
};

} // namespace controller
