// The base of every class with a message map: it finds the handler of a
// command id in its own and its base classes' tables.
#pragma once

#include "mfc/CObject.h"
#include "mfc/MessageMap.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)

  public:
    CCmdTarget() = default;

    // Calls the handler of command nID with notification nCode, searching
    // the most derived table first; TRUE when one was found. With
    // pHandlerInfo only reports the handler without calling it.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The entry for message (not a command) in this object's tables.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message) const;

  protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
