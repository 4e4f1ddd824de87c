// `PopupView`: the popup's state and everything it decides. It shows a
// kind's page, runs the commands of released buttons and expired timers,
// and handles the controller's codes; it tells its surroundings what to
// do through PopupActions and keeps the page as a screen model, which the
// window copies into its elements.
#pragma once

#include "popup_actions.h"
#include "popup_answers.h"
#include "popup_screen.h"

#include <cstdint>

class PopupView {
  public:
    explicit PopupView(PopupActions& actions) : m_actions(actions) {}
    PopupView(const PopupView&) = delete;
    PopupView& operator=(const PopupView&) = delete;

    // Stores the kind, then shows its page, if it has one.
    void SwitchKind(int32_t kind);
    // UM_BUTTON_UP: the command of the button's index.
    void RunCommand(uintptr_t index);
    // WM_TIMER on the frame.
    void OnTimer(uintptr_t id);
    // "CONTROLLER_TO_GUI_MSG"; true when the controller asks the popup to
    // close.
    bool OnControllerMessage(uintptr_t wParam, intptr_t lParam);
    // Back to the screen that opened the popup.
    void GoBack();

    const PopupScreen& Screen() const { return m_screen; }
    int32_t Origin() const { return m_origin; }
    int32_t Kind() const { return m_kind; }
    bool Answered() const { return m_answered; }

  private:
    // The enter key (CONTROLLER_2_POPUP_TIMEOUT): the current kind's
    // command.
    void OnEnterKey();
    void Answer(const PopupAnswer& answer);
    void ConfirmReset(const PopupAnswer& answer);
    void Disable(int button);

    PopupActions& m_actions;
    PopupScreen m_screen = BuiltPopupScreen();
    int32_t m_origin = 0;
    int32_t m_kind = 0;
    // A driving warning (kind 13 or 14) has been answered, by its timer,
    // its button or the enter key; it is answered only once.
    bool m_answered = false;
};
