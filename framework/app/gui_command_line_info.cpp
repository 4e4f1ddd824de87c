#include "app/gui_command_line_info.h"

void CGuiCommandLineInfo::ParseParam(const wchar_t* pszParam, BOOL, BOOL) {
    m_strParam = pszParam;
    if (m_reader)
        m_reader(pszParam);
}
