// A wide string with MFC's CString operations. The object is one pointer
// to its characters (the length and capacity sit in a header before
// them), so a CString may be moved byte by byte, as qsort does with
// records that hold one. Copies are deep: a CString is never shared
// between threads behind the caller's back.
//
// Format follows MFC's wide formatting: %s and %ls take wide strings,
// %hs and %S narrow ones. Pass a CString to Format as (LPCWSTR)str.
#pragma once

#include "mfc/AfxCore.h"

#include <cstdarg>

class CString {
  public:
    CString();
    CString(const CString& other);
    CString(CString&& other) noexcept;
    // A null pointer is the empty string; MAKEINTRESOURCE(id) loads string
    // resource id of the program, as MFC does.
    CString(LPCWSTR psz);
    CString(LPCWSTR pch, int nLength);
    CString(wchar_t ch, int nRepeat = 1);
    // Narrow text is converted from the ANSI code page.
    CString(LPCSTR psz);
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(LPCWSTR psz);
    CString& operator=(wchar_t ch);
    CString& operator=(LPCSTR psz);

    CString& operator+=(const CString& other);
    CString& operator+=(LPCWSTR psz);
    CString& operator+=(wchar_t ch);

    operator LPCWSTR() const { return m_pszData; }
    LPCWSTR GetString() const { return m_pszData; }
    int GetLength() const;
    BOOL IsEmpty() const { return GetLength() == 0; }
    void Empty();

    // Index 0..GetLength()-1; outside that range the terminating zero.
    wchar_t GetAt(int nIndex) const;
    wchar_t operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, wchar_t ch);

    int Compare(LPCWSTR psz) const;
    int CompareNoCase(LPCWSTR psz) const;

    // Clamped to the string as MFC does: a negative start counts as 0, a
    // negative count as 0, and a range past the end is cut at the end.
    CString Mid(int iFirst) const;
    CString Mid(int iFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;

    // -1 when not found or when the start lies outside the string.
    int Find(wchar_t ch, int iStart = 0) const;
    int Find(LPCWSTR pszSub, int iStart = 0) const;
    int ReverseFind(wchar_t ch) const;
    int FindOneOf(LPCWSTR pszCharSet) const;

    // Each returns the number of replaced or removed characters/strings.
    int Replace(wchar_t chOld, wchar_t chNew);
    int Replace(LPCWSTR pszOld, LPCWSTR pszNew);
    int Remove(wchar_t ch);
    int Insert(int iIndex, wchar_t ch);
    int Insert(int iIndex, LPCWSTR psz);
    int Delete(int iIndex, int nCount = 1);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim(wchar_t ch);
    CString& TrimLeft(wchar_t ch);
    CString& TrimRight(wchar_t ch);

    void Format(LPCWSTR pszFormat, ...);
    void FormatV(LPCWSTR pszFormat, va_list args);
    void AppendFormat(LPCWSTR pszFormat, ...);
    BOOL LoadString(UINT nID);

    // A writable buffer of at least nMinBufferLength characters plus the
    // terminator; ReleaseBuffer(-1) takes the length up to the first zero.
    LPWSTR GetBuffer();
    LPWSTR GetBuffer(int nMinBufferLength);
    LPWSTR GetBufferSetLength(int nLength);
    void ReleaseBuffer(int nNewLength = -1);

  private:
    struct Header {
        int length;
        int capacity;
    };
    Header* GetHeader() const;
    void Assign(LPCWSTR pch, int nLength);
    void Append(LPCWSTR pch, int nLength);
    // Makes room for nCapacity characters, keeping the current text.
    void Reserve(int nCapacity);
    void SetLength(int nLength);
    void Release();

    LPWSTR m_pszData;
};

static_assert(sizeof(CString) == sizeof(void*), "CString is one pointer");

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, LPCWSTR b);
CString operator+(LPCWSTR a, const CString& b);
CString operator+(const CString& a, wchar_t b);
CString operator+(wchar_t a, const CString& b);

inline bool operator==(const CString& a, const CString& b) {
    return a.Compare(b) == 0;
}
inline bool operator==(const CString& a, LPCWSTR b) {
    return a.Compare(b) == 0;
}
inline bool operator==(LPCWSTR a, const CString& b) {
    return b.Compare(a) == 0;
}
inline bool operator!=(const CString& a, const CString& b) {
    return a.Compare(b) != 0;
}
inline bool operator!=(const CString& a, LPCWSTR b) {
    return a.Compare(b) != 0;
}
inline bool operator!=(LPCWSTR a, const CString& b) {
    return b.Compare(a) != 0;
}
inline bool operator<(const CString& a, const CString& b) {
    return a.Compare(b) < 0;
}
inline bool operator>(const CString& a, const CString& b) {
    return a.Compare(b) > 0;
}
inline bool operator<=(const CString& a, const CString& b) {
    return a.Compare(b) <= 0;
}
inline bool operator>=(const CString& a, const CString& b) {
    return a.Compare(b) >= 0;
}
