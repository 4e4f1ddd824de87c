// A stand-in for the window's list view, panel or seek bar: it fills its
// rectangle with its colour and logs the input the window hands it.
#pragma once

#include "ui/window_element_hook.h"

#include <string>
#include <vector>

class CFakeElement : public CUL2DWindowElementHook {
  public:
    CFakeElement(const char* name, std::vector<std::string>* log) : m_name(name), m_log(log) {}

    RECT rect = {};
    COLORREF colour = 0;
    bool shown = true;

    bool IsShown() const override { return shown; }
    void DrawOnWindow(CDC* dc) override { dc->FillSolidRect(&rect, colour); }
    void OnWindowLButtonDown(CPoint) override { Log("down"); }
    void OnWindowLButtonUp(CPoint) override { Log("up"); }
    void OnWindowMouseMove(CPoint) override { Log("move"); }
    void OnWindowLButtonDblClk(CPoint) override { Log("double click"); }
    void OnWindowTimer(UINT_PTR id) override { Log("timer " + std::to_string(id)); }

  private:
    void Log(const std::string& what) {
        if (m_log)
            m_log->push_back(m_name + " " + what);
    }
    std::string m_name;
    std::vector<std::string>* m_log;
};
