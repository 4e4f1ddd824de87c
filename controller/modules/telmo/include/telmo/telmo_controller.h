// `TelmoController`: the controller's module for the AV-input program. When
// the AV-input frame comes up it routes the external AV input full screen
// and tells the program it is ready.
#pragma once

#include "board/board_control.h"
#include "frame/controller_module.h"
#include "services/messages.h"
#include "services/windows.h"

#include "common/settings_record.h"

#include <cstdint>

namespace controller {

class TelmoController : public ControllerModule {
  public:
    // The AV-input volume the input starts with.
    static constexpr int32_t kStartVolume = 7;

    TelmoController(const ipc::SettingsRecord& record, Windows& windows, Messages& messages,
                    BoardControl& board)
        : m_record(record), m_windows(windows), m_messages(messages), m_board(board) {}

    // The id of "GUI_TO_CONTROLLER_MSG"; no other message is looked at.
    void SetGuiToControllerMessage(UINT id) { m_guiToController = id; }

    void Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    const ipc::SettingsRecord& m_record;
    Windows& m_windows;
    Messages& m_messages;
    BoardControl& m_board;
    UINT m_guiToController = 0;
};

} // namespace controller
