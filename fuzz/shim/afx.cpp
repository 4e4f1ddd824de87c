// What the subset's CString asks of the MFC application: no resources.
#include <afxwin.h>

HINSTANCE AfxGetResourceHandle() {
    return nullptr;
}
