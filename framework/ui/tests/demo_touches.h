// Scripted touches for the demonstration programs: "tap x y" puts a finger
// down at a window point and lifts it, "press x y" leaves it down (to see
// a pressed look). They come from the command line and are sent to the
// window in turn once its screen is shown.
#pragma once

#include <afxwin.h>

#include <vector>

struct ScriptedTouch {
    POINT point;
    bool lift; // a tap; a press stays down
};

class CTouchScriptCommandLineInfo : public CCommandLineInfo {
  public:
    explicit CTouchScriptCommandLineInfo(std::vector<ScriptedTouch>& touches)
        : m_touches(touches) {}
    void ParseParam(const wchar_t* param, BOOL flag, BOOL last) override;

  private:
    std::vector<ScriptedTouch>& m_touches;
    int m_expected = 0; // coordinates still to come for the last touch
};

// Sends each touch to the window as the touch screen would.
void RunScriptedTouches(CWnd& window, const std::vector<ScriptedTouch>& touches);
