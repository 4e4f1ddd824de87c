#include "mfc/CCmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, AfxSig::End, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

namespace {

template <typename Match> const AFX_MSGMAP_ENTRY* FindEntry(const AFX_MSGMAP* map, Match matches) {
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nSig != AfxSig::End; ++e) {
            if (matches(*e))
                return e;
        }
    }
    return nullptr;
}

} // namespace

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message) const {
    return FindEntry(GetMessageMap(), [message](const AFX_MSGMAP_ENTRY& e) {
        if (e.nSig == AfxSig::Command)
            return false;
        if (e.pRegisteredMessage)
            return *e.pRegisteredMessage != 0 && *e.pRegisteredMessage == message;
        return e.nMessage == message;
    });
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    const AFX_MSGMAP_ENTRY* entry =
        FindEntry(GetMessageMap(), [nID, nCode](const AFX_MSGMAP_ENTRY& e) {
            return e.nSig == AfxSig::Command && e.nCode == static_cast<UINT>(nCode) &&
                   nID >= e.nID && nID <= e.nLastID;
        });
    if (!entry)
        return FALSE;
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pmf = entry->pfn;
        return TRUE;
    }
    (this->*entry->pfn)();
    return TRUE;
}
