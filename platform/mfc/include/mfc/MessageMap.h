// Message maps: per class a static table from messages (or command ids)
// to member functions, chained to the base class's table. The entry
// macros check each handler against MFC's signature for its message.
#pragma once

#include "mfc/AfxCore.h"
#include "mfc/CPoint.h"

// A handler, stored without its signature; the entry's kind restores it.
typedef void (CCmdTarget::*AFX_PMSG)();

// Handlers are stored under one member-pointer type and restored to
// their own by the kind of their entry; the round trip is exact.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
template <typename Handler> inline AFX_PMSG AfxStoreHandler(Handler pfn) {
    return reinterpret_cast<AFX_PMSG>(pfn);
}
template <typename Handler> inline Handler AfxRestoreHandler(AFX_PMSG pfn) {
    return reinterpret_cast<Handler>(pfn);
}
#pragma GCC diagnostic pop

// How a handler is called: what it takes and what it returns.
enum class AfxSig : UINT {
    End,
    Command,    // void ()                       ON_COMMAND
    Create,     // int (LPCREATESTRUCT)          ON_WM_CREATE
    Void,       // void ()                       ON_WM_DESTROY, ON_WM_PAINT, ON_WM_CLOSE
    Timer,      // void (UINT_PTR)               ON_WM_TIMER
    Mouse,      // void (UINT, CPoint)           ON_WM_LBUTTON*, ON_WM_MOUSEMOVE
    FocusWnd,   // void (CWnd*)                  ON_WM_SETFOCUS, ON_WM_KILLFOCUS
    CopyData,   // BOOL (CWnd*, COPYDATASTRUCT*) ON_WM_COPYDATA
    EraseBkgnd, // BOOL (CDC*)                   ON_WM_ERASEBKGND
    Size,       // void (UINT, int, int)         ON_WM_SIZE
    Message,    // LRESULT (WPARAM, LPARAM)      ON_MESSAGE, ON_REGISTERED_MESSAGE
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    // For ON_REGISTERED_MESSAGE: the variable that holds the message id,
    // read when a message arrives (it may be registered after the table).
    const UINT* pRegisteredMessage;
    AfxSig nSig;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// For OnCmdMsg: filled in instead of calling when a caller only asks
// whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

// The notification code of WM_COMMAND from a menu, an accelerator or
// BN_CLICKED.
#define CN_COMMAND 0

#define DECLARE_MESSAGE_MAP()                                                                      \
  protected:                                                                                       \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    virtual const AFX_MSGMAP* GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        typedef theClass ThisClass;                                                                \
        typedef baseClass TheBaseClass;                                                            \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                          \
    { 0, 0, 0, 0, nullptr, AfxSig::End, nullptr }                                                  \
    }                                                                                              \
    ;                                                                                              \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};  \
    return &messageMap;                                                                            \
    }

#define AFX_MSG_ENTRY(message, sig, type, fn)                                                      \
    {message, 0, 0, 0, nullptr, sig, AfxStoreHandler(static_cast<type>(fn))},

#define ON_WM_CREATE()                                                                             \
    AFX_MSG_ENTRY(WM_CREATE, AfxSig::Create, int (CWnd::*)(LPCREATESTRUCT), &ThisClass::OnCreate)
#define ON_WM_DESTROY()                                                                            \
    AFX_MSG_ENTRY(WM_DESTROY, AfxSig::Void, void (CWnd::*)(), &ThisClass::OnDestroy)
#define ON_WM_PAINT() AFX_MSG_ENTRY(WM_PAINT, AfxSig::Void, void (CWnd::*)(), &ThisClass::OnPaint)
#define ON_WM_CLOSE() AFX_MSG_ENTRY(WM_CLOSE, AfxSig::Void, void (CWnd::*)(), &ThisClass::OnClose)
#define ON_WM_TIMER()                                                                              \
    AFX_MSG_ENTRY(WM_TIMER, AfxSig::Timer, void (CWnd::*)(UINT_PTR), &ThisClass::OnTimer)
#define ON_WM_LBUTTONDOWN()                                                                        \
    AFX_MSG_ENTRY(WM_LBUTTONDOWN, AfxSig::Mouse, void (CWnd::*)(UINT, CPoint),                     \
                  &ThisClass::OnLButtonDown)
#define ON_WM_LBUTTONUP()                                                                          \
    AFX_MSG_ENTRY(WM_LBUTTONUP, AfxSig::Mouse, void (CWnd::*)(UINT, CPoint),                       \
                  &ThisClass::OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK()                                                                      \
    AFX_MSG_ENTRY(WM_LBUTTONDBLCLK, AfxSig::Mouse, void (CWnd::*)(UINT, CPoint),                   \
                  &ThisClass::OnLButtonDblClk)
#define ON_WM_MOUSEMOVE()                                                                          \
    AFX_MSG_ENTRY(WM_MOUSEMOVE, AfxSig::Mouse, void (CWnd::*)(UINT, CPoint),                       \
                  &ThisClass::OnMouseMove)
#define ON_WM_SETFOCUS()                                                                           \
    AFX_MSG_ENTRY(WM_SETFOCUS, AfxSig::FocusWnd, void (CWnd::*)(CWnd*), &ThisClass::OnSetFocus)
#define ON_WM_KILLFOCUS()                                                                          \
    AFX_MSG_ENTRY(WM_KILLFOCUS, AfxSig::FocusWnd, void (CWnd::*)(CWnd*), &ThisClass::OnKillFocus)
#define ON_WM_COPYDATA()                                                                           \
    AFX_MSG_ENTRY(WM_COPYDATA, AfxSig::CopyData, BOOL (CWnd::*)(CWnd*, COPYDATASTRUCT*),           \
                  &ThisClass::OnCopyData)
#define ON_WM_ERASEBKGND()                                                                         \
    AFX_MSG_ENTRY(WM_ERASEBKGND, AfxSig::EraseBkgnd, BOOL (CWnd::*)(CDC*), &ThisClass::OnEraseBkgnd)
#define ON_WM_SIZE()                                                                               \
    AFX_MSG_ENTRY(WM_SIZE, AfxSig::Size, void (CWnd::*)(UINT, int, int), &ThisClass::OnSize)

#define ON_MESSAGE(message, memberFxn)                                                             \
    AFX_MSG_ENTRY(message, AfxSig::Message, LRESULT (CWnd::*)(WPARAM, LPARAM),                     \
                  &ThisClass::memberFxn)

#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                         \
    {0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     0,                                                                                            \
     &nMessageVariable,                                                                            \
     AfxSig::Message,                                                                              \
     AfxStoreHandler(static_cast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(&ThisClass::memberFxn))},

#define ON_COMMAND(id, memberFxn)                                                                  \
    {WM_COMMAND,                                                                                   \
     CN_COMMAND,                                                                                   \
     static_cast<UINT>(id),                                                                        \
     static_cast<UINT>(id),                                                                        \
     nullptr,                                                                                      \
     AfxSig::Command,                                                                              \
     static_cast<AFX_PMSG>(&ThisClass::memberFxn)},
