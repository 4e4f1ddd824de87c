#include "ui/button_label.h"

#include <cwchar>

namespace {

int CopyLabelText(wchar_t (&target)[kLabelTextLength], const CString& text) {
    const int length =
        text.GetLength() < kLabelTextLength - 1 ? text.GetLength() : kLabelTextLength - 1;
    wmemcpy(target, static_cast<LPCWSTR>(text), static_cast<size_t>(length));
    target[length] = L'\0';
    return length;
}

} // namespace

CUL2DButtonLabel::CUL2DButtonLabel() = default;

void CUL2DButtonLabel::SetText(const CString& text) {
    const CString before = m_szText;
    m_main.textLength = CopyLabelText(m_szText, text);
    if (before != m_szText)
        MarkDrawingChanged();
}

void CUL2DButtonLabel::SetSecondText(const CString& text) {
    m_second.textLength = CopyLabelText(m_szSecondText, text);
}
