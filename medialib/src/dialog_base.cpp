#include "avplay/dialog_base.h"

#include "dialog_template.h"

#include <vector>

namespace {

// The library finds its own resources by its file name.
constexpr wchar_t kLibraryFileName[] = L"Avplay.dll";

} // namespace

CDialogBase::CDialogBase(int nTemplateId)
    : m_dialogInterface(this), m_hWnd(nullptr), m_hWndParent(nullptr), m_uMessage(0), m_wParam(0),
      m_lParam(0), m_nTemplateId(nTemplateId) {}

CDialogBase::~CDialogBase() {
    // A derived class has gone already: its handlers must not run.
    HWND hwnd = DialogWindow();
    if (hwnd != nullptr) {
        SetWindowLongPtrW(hwnd, DWLP_USER, 0);
        ClearDialogWindow();
        DestroyWindow(hwnd);
    }
}

IUnknown* CDialogBase::OwnInterface(REFIID iid) {
    return IsEqualIID(iid, IID_IMediaCtrlDialog) ? &m_dialogInterface : nullptr;
}

const DLGTEMPLATE* CDialogBase::FindTemplate(HINSTANCE* module, DWORD* size) const {
    *module = GetModuleHandleW(kLibraryFileName);
    *size = 0;
    if (*module == nullptr)
        return nullptr;
    HRSRC resource = FindResourceW(*module, MAKEINTRESOURCEW(m_nTemplateId), RT_DIALOG);
    if (resource == nullptr)
        return nullptr;
    HGLOBAL loaded = LoadResource(*module, resource);
    if (loaded == nullptr)
        return nullptr;
    *size = SizeofResource(*module, resource);
    return static_cast<const DLGTEMPLATE*>(LockResource(loaded));
}

BOOL CDialogBase::Create(HWND parent) {
    m_hWndParent = parent;
    HINSTANCE module = nullptr;
    DWORD size = 0;
    const DLGTEMPLATE* dialogTemplate = FindTemplate(&module, &size);
    if (dialogTemplate == nullptr)
        return FALSE;
    // A template with WS_VISIBLE shows the dialog once it is initialised,
    // only for it to be hidden again below; made from a copy without that
    // style the dialog is the same, hidden from the start, and the
    // window's show and hide (tens of milliseconds under Wine) are saved.
    const std::vector<DWORD> hidden = avplay::HiddenDialogTemplate(dialogTemplate, size);
    if (!hidden.empty())
        dialogTemplate = reinterpret_cast<const DLGTEMPLATE*>(hidden.data());
    HWND hwnd = CreateDialogIndirectParamW(module, dialogTemplate, parent, StaticDialogProc,
                                           reinterpret_cast<LPARAM>(this));
    if (hwnd == nullptr)
        return FALSE;
    ShowWindow(hwnd, SW_HIDE);
    return DialogWindow() != nullptr;
}

INT_PTR CDialogBase::DoModal(HWND parent) {
    m_hWndParent = parent;
    HINSTANCE module = nullptr;
    DWORD size = 0;
    const DLGTEMPLATE* dialogTemplate = FindTemplate(&module, &size);
    if (dialogTemplate == nullptr)
        return -1;
    return DialogBoxIndirectParamW(module, dialogTemplate, parent, StaticDialogProc,
                                   reinterpret_cast<LPARAM>(this));
}

HWND CDialogBase::GetHwnd() const {
    return DialogWindow();
}

HWND CDialogBase::DialogWindow() const {
    return static_cast<HWND>(InterlockedCompareExchangePointer(
        reinterpret_cast<PVOID volatile*>(const_cast<HWND*>(&m_hWnd)), nullptr, nullptr));
}

void CDialogBase::ClearDialogWindow() {
    InterlockedExchangePointer(reinterpret_cast<PVOID volatile*>(&m_hWnd), nullptr);
}

void CDialogBase::SetMessageResult(LRESULT result) {
    if (m_hWnd != nullptr)
        SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result);
}

void CDialogBase::OnOK() {
    EndDialog(m_hWnd, IDOK);
}
void CDialogBase::OnCancel() {
    EndDialog(m_hWnd, IDCANCEL);
}
void CDialogBase::OnPaint() {
    Default();
}
void CDialogBase::OnSysCommand(WPARAM, LPARAM) {
    Default();
}
void CDialogBase::OnMove(int, int) {
    Default();
}
void CDialogBase::OnTimer(UINT_PTR) {
    Default();
}
BOOL CDialogBase::OnInitDialog() {
    return static_cast<BOOL>(Default());
}

LRESULT CDialogBase::Default() {
    return DefWindowProcW(m_hWnd, m_uMessage, m_wParam, m_lParam);
}

INT_PTR CALLBACK CDialogBase::StaticDialogProc(HWND hwnd, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<CDialogBase*>(lParam);
        if (self == nullptr)
            return FALSE;
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        InterlockedExchangePointer(reinterpret_cast<PVOID volatile*>(&self->m_hWnd), hwnd);
        self->m_uMessage = message;
        self->m_wParam = wParam;
        self->m_lParam = lParam;
        // FALSE: the system does not move the focus to the hidden dialog.
        return !self->OnInitDialog();
    }
    auto* self = reinterpret_cast<CDialogBase*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (self == nullptr)
        return FALSE;
    self->m_uMessage = message;
    self->m_wParam = wParam;
    self->m_lParam = lParam;
    return self->DialogProc(hwnd, message, wParam, lParam);
}

HRESULT __stdcall CDialogBase::CDialogInterface::QueryInterface(REFIID iid, void** out) {
    return m_pOwner->m_pControllingObject->QueryInterface(iid, out);
}
ULONG __stdcall CDialogBase::CDialogInterface::AddRef() {
    return m_pOwner->m_pControllingObject->AddRef();
}
ULONG __stdcall CDialogBase::CDialogInterface::Release() {
    return m_pOwner->m_pControllingObject->Release();
}
BOOL __stdcall CDialogBase::CDialogInterface::Create(HWND parent) {
    return m_pOwner->Create(parent);
}
INT_PTR __stdcall CDialogBase::CDialogInterface::Launch(HWND parent) {
    return m_pOwner->OnLaunch(parent);
}
HWND __stdcall CDialogBase::CDialogInterface::GetHwnd() {
    return m_pOwner->GetHwnd();
}
