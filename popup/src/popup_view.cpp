#include "popup_view.h"

#include "popup_pages.h"

#include "ce/debug.h"
#include "common/message_codes.h"

namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;

namespace {

// Where the reset-done notice sits once the reset question is answered.
constexpr int kResetDoneX = 240;
constexpr int kResetDoneY = 200;
// Time the navigation program gets to close after a confirmed reset.
constexpr uint32_t kResetNaviWaitMs = 4000;

// The code that takes the unit back to the screen the popup came from; a
// popup from any other screen posts nothing.
struct BackRoute {
    int32_t origin;
    uint32_t code;
};
constexpr BackRoute kBackRoutes[] = {
    {0, g2c::POPUP_TO_MAIN},  {1, g2c::POPUP_TO_SETTING}, {2, g2c::POPUP_TO_MOVIE},
    {3, g2c::POPUP_TO_MUSIC}, {4, g2c::POPUP_TO_PHOTO},   {8, g2c::POPUP_TO_DMB},
};

} // namespace

void PopupView::SwitchKind(int32_t kind) {
    m_kind = kind;
    const PopupPage* page = FindPopupPage(kind);
    if (page == nullptr)
        return;
    if (const PopupTimer* timer = FindPopupTimer(page->timer))
        m_actions.StartTimer(timer->id, timer->periodMs);
    for (const PopupStep& step : page->steps) {
        switch (step.op) {
        case PopupStepOp::kNone:
            break;
        case PopupStepOp::kShowButton:
        case PopupStepOp::kHideButton:
            m_screen.buttons[step.element].visible = step.op == PopupStepOp::kShowButton;
            break;
        case PopupStepOp::kShowItem: {
            PopupItemState& item = m_screen.items[step.element];
            if (step.x != kKeepPlace) {
                item.x = step.x;
                item.y = step.y;
            }
            item.frame = step.frame;
            item.visible = true;
            break;
        }
        case PopupStepOp::kHideItem:
            m_screen.items[step.element].visible = false;
            break;
        }
    }
    if (page->origin != kKeepOrigin)
        m_origin = page->origin;
    if (page->log != nullptr)
        NKDbgPrintfW(L"%ls", page->log);
    m_actions.RedrawPage(m_screen);
    if (page->showsFrame)
        m_actions.ShowFrame();
}

void PopupView::RunCommand(uintptr_t index) {
    const PopupCommand* command = FindPopupCommand(index);
    if (command == nullptr)
        return;
    if (command->answer.kind == PopupAnswerKind::kWarning && m_answered)
        return;
    if (command->log != nullptr)
        NKDbgPrintfW(L"%ls", command->log);
    if (command->timer != 0)
        m_actions.KillTimer(command->timer);
    Answer(command->answer);
    if (command->disables >= 0)
        Disable(command->disables);
}

void PopupView::OnTimer(uintptr_t id) {
    const PopupTimer* timer = FindPopupTimer(id);
    if (timer == nullptr)
        return;
    m_actions.KillTimer(timer->id);
    if (timer->log != nullptr)
        NKDbgPrintfW(L"%ls", timer->log);
    Answer(timer->answer);
}

bool PopupView::OnControllerMessage(uintptr_t wParam, intptr_t lParam) {
    if (wParam == ipc::channel::CONTROLLER_2_POPUP) {
        if (lParam != static_cast<intptr_t>(ipc::channel_code::CLOSE_APPLICATION))
            return false;
        NKDbgPrintfW(L"\n\n POPUP___ receive CLOSE_APPLICATION");
        return true;
    }
    switch (wParam) {
    case c2g::POPUP_CTR_CREATE_POPUP_SCREEN:
        NKDbgPrintfW(L"\nPopupView received POPUP_CTR_CREATE_POPUP_SCREEN\n");
        NKDbgPrintfW(L" lParam: %d", static_cast<int>(lParam));
        SwitchKind(static_cast<int32_t>(lParam));
        break;
    case c2g::POPUP_CTR_BACK_CURRENT_APP:
        NKDbgPrintfW(L"\nPopupView received POPUP_CTR_BACK_CURRENT_APP\n");
        GoBack();
        break;
    case c2g::CONTROLLER_2_POPUP_TIMEOUT:
        OnEnterKey();
        break;
    default:
        break;
    }
    return false;
}

void PopupView::GoBack() {
    for (const BackRoute& route : kBackRoutes) {
        if (route.origin == m_origin) {
            m_actions.PostToController(route.code, 0);
            return;
        }
    }
}

void PopupView::OnEnterKey() {
    m_actions.KillTimer(popup_timer::kDmbWarning);
    const PopupPage* page = FindPopupPage(m_kind);
    if (page == nullptr)
        return;
    int command = page->enterCommand;
    if (command != kNoCommand && !m_screen.buttons[command].visible)
        command = page->enterCommandOnceHidden;
    if (command != kNoCommand)
        RunCommand(static_cast<uintptr_t>(command));
}

void PopupView::Answer(const PopupAnswer& answer) {
    switch (answer.kind) {
    case PopupAnswerKind::kNone:
        break;
    case PopupAnswerKind::kGoBack:
        GoBack();
        break;
    case PopupAnswerKind::kPost:
        m_actions.PostToController(answer.code, answer.value);
        break;
    case PopupAnswerKind::kNoByOrigin:
        if (m_origin == 1)
            m_actions.PostToController(g2c::POPUP_TO_SETTING, 0);
        else if (m_origin == 0)
            m_actions.PostToController(g2c::POPUP_TO_MAIN, 0);
        break;
    case PopupAnswerKind::kWarning:
        if (m_answered)
            break;
        m_answered = true;
        m_actions.PostToController(answer.code, answer.value);
        break;
    case PopupAnswerKind::kRestart:
        m_actions.ResetSystem();
        break;
    case PopupAnswerKind::kConfirmReset:
        ConfirmReset(answer);
        break;
    }
}

void PopupView::ConfirmReset(const PopupAnswer& answer) {
    m_actions.PostToController(answer.code, answer.value);
    Disable(2);
    Disable(3);
    // The controller closes the navigation program as part of the reset.
    if (m_actions.IsNavigationRunning())
        m_actions.Wait(kResetNaviWaitMs);
    m_screen.items[2].visible = false;
    m_screen.buttons[2].visible = false;
    m_screen.buttons[3].visible = false;
    PopupItemState& done = m_screen.items[1];
    done.x = kResetDoneX;
    done.y = kResetDoneY;
    done.frame = kNoticeResetDone;
    done.visible = true;
    m_screen.buttons[4].visible = true;
    m_actions.RedrawPage(m_screen);
}

void PopupView::Disable(int button) {
    // As the window does: a hidden button keeps its state.
    PopupButtonState& state = m_screen.buttons[button];
    if (state.visible)
        state.disabled = true;
}
