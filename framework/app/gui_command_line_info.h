// The command-line parser of the programs that read their parameter (the
// DMB and popup programs): it keeps the parameter's text and hands it to
// the program's reader.
#pragma once

#include <afxwin.h>

class CGuiCommandLineInfo : public CCommandLineInfo {
  public:
    using Reader = void (*)(const wchar_t* param);
    explicit CGuiCommandLineInfo(Reader reader) : m_reader(reader) {}

    // Every parameter in turn, so the last one wins; the flag and
    // last-parameter arguments are not used.
    void ParseParam(const wchar_t* pszParam, BOOL bFlag, BOOL bLast) override;

    CString m_strParam;

  private:
    Reader m_reader;
};
