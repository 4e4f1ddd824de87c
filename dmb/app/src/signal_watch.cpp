#include "signal_watch.h"

#include "dmb_status.h"

#include "dmb_layout.h"

namespace dmb {

namespace {

// The picture is on the screen: the video through the key colour, or a
// label or slide in the panel's own surface.
bool PictureShown(const SignalFields& f) {
    return f.panelMode == kPanelModeVideo ||
           (f.panelMode == kPanelModeSurface && f.status == kStatusShowing);
}

SignalStep ShowWeak(const SignalFields& f, int32_t saved, const wchar_t* text) {
    f.saved = saved;
    f.status = kStatusWeakSignal;
    f.panelMode = kPanelModePlain;
    SignalStep step;
    step.text = SignalStep::Text::kShown;
    step.shown = text;
    step.repaint = true;
    return step;
}

} // namespace

SignalStep OnSignalLevel(int32_t level, const SignalFields& f) {
    SignalStep step;
    if (level > 0) {
        if (f.panelMode == kPanelModePlain && f.status == kStatusWeakSignal) {
            if (f.playing && f.saved == kStatusShowing) {
                f.status = kStatusShowing;
                f.panelMode = f.dab ? kPanelModeSurface : kPanelModeVideo;
                step.text = SignalStep::Text::kHidden;
            } else {
                f.status = f.saved;
                f.panelMode = kPanelModePlain;
                step.text = SignalStep::Text::kShown;
                step.shown = RestoredStatusText(f.saved);
            }
            step.repaint = true;
        }
        f.weakArmed = false;
        f.rescanArmed = false;
        step.stopTimers = true;
        return step;
    }
    // The picture stays until the weak-signal timer; a channel being
    // started has none to keep.
    if (!PictureShown(f) && f.status == kStatusChanging)
        step = ShowWeak(f, kStatusShowing, status_text::kChanging);
    if (!f.rescanArmed) {
        f.rescanArmed = true;
        step.startRescanTimer = true;
    }
    if (!f.weakArmed) {
        f.weakArmed = true;
        step.startWeakTimer = true;
    }
    return step;
}

SignalStep OnWeakSignalTimer(const SignalFields& f) {
    f.weakArmed = false;
    if (f.status == kStatusWeakSignal || !PictureShown(f))
        return {};
    // What the message covers is the picture, shown again with the signal.
    return ShowWeak(f, kStatusShowing, status_text::kWeakSignal);
}

} // namespace dmb
