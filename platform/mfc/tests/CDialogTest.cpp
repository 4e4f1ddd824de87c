// Dialogs from windres templates: a modal dialog that ends itself on a
// timer with its result, one ended by its buttons and by WM_CLOSE, a
// modeless one, and a missing template.
#include "CDialogTestIds.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kTimedResult = 42;

class CTimedDialog : public CDialog {
  public:
    CTimedDialog() : CDialog(IDD_TIMED) {}
    std::vector<std::string> calls;

  protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        calls.push_back("init");
        SetWindowText(L"TIMED_DIALOG");
        SetTimer(1, 20, nullptr);
        return TRUE;
    }
    afx_msg void OnTimer(UINT_PTR id) {
        calls.push_back("timer " + std::to_string(id));
        KillTimer(id);
        EndDialog(kTimedResult);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTimedDialog, CDialog)
ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(CDialogTest, ModalDialogEndsItselfWithItsResult) {
    CTimedDialog dialog;
    EXPECT_EQ(dialog.DoModal(), kTimedResult);
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"init", "timer 1"}));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(FindWindowW(nullptr, L"TIMED_DIALOG"), nullptr);
}

// Presses a button or closes the dialog once it is up.
class CButtonsDialog : public CDialog {
  public:
    CButtonsDialog(UINT message, WPARAM wParam)
        : CDialog(IDD_BUTTONS), m_message(message), m_wParam(wParam) {}
    int okCalls = 0;

  protected:
    BOOL OnInitDialog() override {
        PostMessage(m_message, m_wParam, 0);
        return CDialog::OnInitDialog();
    }
    void OnOK() override {
        ++okCalls;
        CDialog::OnOK();
    }

  private:
    UINT m_message;
    WPARAM m_wParam;
};

TEST(CDialogTest, ButtonsAndCloseEndTheDialog) {
    struct {
        const char* name;
        UINT message;
        WPARAM wParam;
        INT_PTR result;
        int okCalls;
    } cases[] = {
        {"OK", WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), IDOK, 1},
        {"Cancel", WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), IDCANCEL, 0},
        {"WM_CLOSE", WM_CLOSE, 0, IDCANCEL, 0},
    };
    for (const auto& c : cases) {
        CButtonsDialog dialog(c.message, c.wParam);
        EXPECT_EQ(dialog.DoModal(), c.result) << c.name;
        EXPECT_EQ(dialog.okCalls, c.okCalls) << c.name;
    }
}

TEST(CDialogTest, ModelessDialogRunsInTheCallersLoop) {
    CTimedDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TIMED));
    ASSERT_NE(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"init"}));
    EXPECT_EQ(FindWindowW(nullptr, L"TIMED_DIALOG"), dialog.m_hWnd);
    // EndDialog hides a modeless dialog; the caller destroys it.
    const DWORD start = GetTickCount();
    while (dialog.calls.size() < 2 && GetTickCount() - start < 5000) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    EXPECT_EQ(dialog.calls.size(), 2u);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(CDialogTest, MissingTemplateFails) {
    CDialog modal(IDD_MISSING);
    EXPECT_EQ(modal.DoModal(), -1);
    CDialog modeless;
    EXPECT_FALSE(modeless.Create(IDD_MISSING));
    EXPECT_EQ(modeless.m_hWnd, nullptr);
}

} // namespace
