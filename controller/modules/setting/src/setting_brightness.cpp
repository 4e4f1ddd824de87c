// The settings module's backlight: the manual level, the automatic mode's
// day and night levels and hours, and the brightness rule.
#include "setting/setting_controller.h"

#include "setting/setting_values.h"

#include "config/brightness_rule.h"
#include "config/reset_groups.h"
#include "config/startup_settings.h"

#include "common/message_codes.h"

namespace setting {

namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;

void SettingController::ApplyBrightnessRule() {
    controller::ApplyBrightnessRule(m_record, m_services.board, m_services.clock.LocalHour());
}

void SettingController::StepBrightness(bool up) {
    if (m_record.bAutoBright == 0) {
        if (StepLevel(m_record.nBrightSys, up)) {
            m_services.board.SetBrightness(m_record.nBrightSys);
            Answer(c2g::CONTROLLER_2_SETTING_BRIGHT_SYS, m_record.nBrightSys);
        }
    } else {
        const bool day = controller::IsDaytime(m_record, m_services.clock.LocalHour());
        int32_t& level = day ? m_record.nDayBright : m_record.nNightBright;
        if (StepLevel(level, up)) {
            m_services.board.SetBrightness(level);
            Answer(day ? c2g::CONTROLLER_2_SETTING_DAYBRIGHT
                       : c2g::CONTROLLER_2_SETTING_NIGHTBRIGHT,
                   level);
        }
    }
    Write();
}

void SettingController::OnBrightSysInc(int32_t) {
    if (StepLevel(m_record.nBrightSys, true))
        m_services.board.SetBrightness(m_record.nBrightSys);
    Write();
}

void SettingController::OnBrightSysDec(int32_t) {
    if (StepLevel(m_record.nBrightSys, false))
        m_services.board.SetBrightness(m_record.nBrightSys);
    Write();
    Answer(c2g::CONTROLLER_2_SETTING_BRIGHT_SYS, m_record.nBrightSys);
}

void SettingController::OnBrightMode(int32_t argument) {
    m_record.bAutoBright =
        static_cast<uint8_t>(*SettingArgument(g2c::SET_GUI_BRIGHT_MODE, argument));
    ApplyBrightnessRule();
    Write();
    Answer(c2g::CONTROLLER_2_SETTING_BRIGHT_MODE, m_record.bAutoBright);
}

// Hours and levels of the automatic mode; outside it the codes are
// ignored without an answer.

void SettingController::StepHour(int32_t& hour, bool later, ipc::Code answer) {
    if (m_record.bAutoBright != 1)
        return;
    hour = later ? HourAfter(hour) : HourBefore(hour);
    ApplyBrightnessRule();
    Write();
    Answer(answer, hour);
}

void SettingController::StepAutomaticLevel(int32_t& level, bool up, ipc::Code answer) {
    if (m_record.bAutoBright != 1)
        return;
    StepLevel(level, up);
    ApplyBrightnessRule();
    Write();
    Answer(answer, level);
}

// The settings program's "DEC" codes for the hours raise the hour and its
// "INC" codes lower it, as it sends them.
void SettingController::OnAmHourDec(int32_t) {
    StepHour(m_record.nAmHour, true, c2g::CONTROLLER_2_SETTING_AMHOUR);
}

void SettingController::OnAmHourInc(int32_t) {
    StepHour(m_record.nAmHour, false, c2g::CONTROLLER_2_SETTING_AMHOUR);
}

void SettingController::OnPmHourDec(int32_t) {
    StepHour(m_record.nPmHour, true, c2g::CONTROLLER_2_SETTING_PMHOUR);
}

void SettingController::OnPmHourInc(int32_t) {
    StepHour(m_record.nPmHour, false, c2g::CONTROLLER_2_SETTING_PMHOUR);
}

void SettingController::OnDayBrightInc(int32_t) {
    StepAutomaticLevel(m_record.nDayBright, true, c2g::CONTROLLER_2_SETTING_DAYBRIGHT);
}

void SettingController::OnDayBrightDec(int32_t) {
    StepAutomaticLevel(m_record.nDayBright, false, c2g::CONTROLLER_2_SETTING_DAYBRIGHT);
}

void SettingController::OnNightBrightInc(int32_t) {
    StepAutomaticLevel(m_record.nNightBright, true, c2g::CONTROLLER_2_SETTING_NIGHTBRIGHT);
}

void SettingController::OnNightBrightDec(int32_t) {
    StepAutomaticLevel(m_record.nNightBright, false, c2g::CONTROLLER_2_SETTING_NIGHTBRIGHT);
}

// Levels set directly.

void SettingController::SetLevel(int32_t& level, int32_t value, ipc::Code answer) {
    level = value;
    ApplyBrightnessRule();
    Write();
    Answer(answer, level);
}

void SettingController::OnBrightSysLevel(int32_t argument) {
    const int32_t level = *SettingArgument(g2c::SET_GUI_BRIGHT_SYS_LEVEL, argument);
    m_services.board.SetBrightness(level);
    m_record.nBrightSys = level;
    Write();
    Answer(c2g::CONTROLLER_2_SETTING_BRIGHT_SYS, level);
}

void SettingController::OnDayBrightLevel(int32_t argument) {
    SetLevel(m_record.nDayBright, *SettingArgument(g2c::SET_GUI_DAYBRIGHT_LEVEL, argument),
             c2g::CONTROLLER_2_SETTING_DAYBRIGHT);
}

void SettingController::OnNightBrightLevel(int32_t argument) {
    SetLevel(m_record.nNightBright, *SettingArgument(g2c::SET_GUI_NIGHTBRIGHT_LEVEL, argument),
             c2g::CONTROLLER_2_SETTING_NIGHTBRIGHT);
}

void SettingController::OnResetBrightness(int32_t) {
    controller::ApplyResetGroups(m_record, controller::kResetBrightness);
    Write();
    m_services.board.SetBrightness(controller::factory::kBrightness);
    SendRecordToAll();
}

} // namespace setting
