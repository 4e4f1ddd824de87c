#include "demo_touches.h"

#include <cwchar>
#include <cwctype>

void CTouchScriptCommandLineInfo::ParseParam(const wchar_t* param, BOOL, BOOL) {
    const bool tap = wcscmp(param, L"tap") == 0;
    if (tap || wcscmp(param, L"press") == 0) {
        m_touches.push_back(ScriptedTouch{{-1, -1}, tap});
        m_expected = 2;
        return;
    }
    if (m_expected == 0 || !iswdigit(param[0]))
        return;
    POINT& point = m_touches.back().point;
    (m_expected == 2 ? point.x : point.y) = _wtoi(param);
    --m_expected;
}

void RunScriptedTouches(CWnd& window, const std::vector<ScriptedTouch>& touches) {
    for (const ScriptedTouch& touch : touches) {
        const LPARAM point = MAKELPARAM(touch.point.x, touch.point.y);
        window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        if (touch.lift)
            window.SendMessage(WM_LBUTTONUP, 0, point);
    }
}
