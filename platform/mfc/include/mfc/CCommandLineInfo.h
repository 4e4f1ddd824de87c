// What the command line asked for. ParseParam is called once per
// argument; programs override it to read their own parameters.
#pragma once

#include "mfc/CObject.h"
#include "mfc/CString.h"

class CCommandLineInfo : public CObject {
  public:
    enum {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing = -1
    } m_nShellCommand = FileNew;
    BOOL m_bShowSplash = TRUE;
    CString m_strFileName;

    CCommandLineInfo() = default;
    ~CCommandLineInfo() override = default;

    // pszParam without its leading '/' or '-' when bFlag; bLast for the
    // last argument. The first plain argument becomes m_strFileName.
    virtual void ParseParam(const wchar_t* pszParam, BOOL bFlag, BOOL bLast);
};
