#include "mfc/CString.h"

#include "mfc/AfxFunctions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <new>
#include <utility>

namespace {

// The shared empty string, never written: capacity 0 marks it as not owned.
struct NilString {
    int length;
    int capacity;
    wchar_t zero;
};
NilString g_nil = {0, 0, L'\0'};

LPWSTR NilData() {
    return &g_nil.zero;
}

int SafeLength(LPCWSTR psz) {
    return psz ? static_cast<int>(wcslen(psz)) : 0;
}

// Clamps [first, first + count) to [0, length] without overflowing.
void ClampRange(int length, int& first, int& count) {
    if (first < 0)
        first = 0;
    if (count < 0)
        count = 0;
    if (first > length) {
        first = length;
        count = 0;
    }
    if (static_cast<int64_t>(first) + count > length)
        count = length - first;
}

} // namespace

static_assert(offsetof(NilString, zero) == 8, "the nil string's characters follow its header");

CString::CString() : m_pszData(NilData()) {}

CString::CString(const CString& other) : m_pszData(NilData()) {
    Assign(other.m_pszData, other.GetLength());
}

CString::CString(CString&& other) noexcept : m_pszData(other.m_pszData) {
    other.m_pszData = NilData();
}

CString::CString(LPCWSTR psz) : m_pszData(NilData()) {
    if (psz && IS_INTRESOURCE(psz))
        LoadString(static_cast<UINT>(reinterpret_cast<UINT_PTR>(psz)));
    else
        Assign(psz, SafeLength(psz));
}

CString::CString(LPCWSTR pch, int nLength) : m_pszData(NilData()) {
    Assign(pch, pch ? std::max(nLength, 0) : 0);
}

CString::CString(wchar_t ch, int nRepeat) : m_pszData(NilData()) {
    if (nRepeat <= 0)
        return;
    Reserve(nRepeat);
    std::fill(m_pszData, m_pszData + nRepeat, ch);
    SetLength(nRepeat);
}

CString::CString(LPCSTR psz) : m_pszData(NilData()) {
    *this = psz;
}

CString::~CString() {
    Release();
}

CString& CString::operator=(const CString& other) {
    if (this != &other)
        Assign(other.m_pszData, other.GetLength());
    return *this;
}

CString& CString::operator=(CString&& other) noexcept {
    if (this != &other) {
        Release();
        m_pszData = other.m_pszData;
        other.m_pszData = NilData();
    }
    return *this;
}

CString& CString::operator=(LPCWSTR psz) {
    Assign(psz, SafeLength(psz));
    return *this;
}

CString& CString::operator=(wchar_t ch) {
    Assign(&ch, 1);
    return *this;
}

CString& CString::operator=(LPCSTR psz) {
    Empty();
    if (!psz || !*psz)
        return *this;
    const int n = MultiByteToWideChar(CP_ACP, 0, psz, -1, nullptr, 0);
    if (n <= 1)
        return *this;
    LPWSTR buffer = GetBuffer(n - 1);
    MultiByteToWideChar(CP_ACP, 0, psz, -1, buffer, n);
    ReleaseBuffer(n - 1);
    return *this;
}

CString& CString::operator+=(const CString& other) {
    Append(other.m_pszData, other.GetLength());
    return *this;
}

CString& CString::operator+=(LPCWSTR psz) {
    Append(psz, SafeLength(psz));
    return *this;
}

CString& CString::operator+=(wchar_t ch) {
    Append(&ch, 1);
    return *this;
}

int CString::GetLength() const {
    return GetHeader()->length;
}

void CString::Empty() {
    Release();
    m_pszData = NilData();
}

wchar_t CString::GetAt(int nIndex) const {
    return (nIndex >= 0 && nIndex < GetLength()) ? m_pszData[nIndex] : L'\0';
}

void CString::SetAt(int nIndex, wchar_t ch) {
    if (nIndex >= 0 && nIndex < GetLength())
        m_pszData[nIndex] = ch;
}

int CString::Compare(LPCWSTR psz) const {
    return wcscmp(m_pszData, psz ? psz : L"");
}

int CString::CompareNoCase(LPCWSTR psz) const {
    return _wcsicmp(m_pszData, psz ? psz : L"");
}

CString CString::Mid(int iFirst) const {
    return Mid(iFirst, GetLength());
}

CString CString::Mid(int iFirst, int nCount) const {
    ClampRange(GetLength(), iFirst, nCount);
    return CString(m_pszData + iFirst, nCount);
}

CString CString::Left(int nCount) const {
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const {
    const int length = GetLength();
    nCount = std::min(std::max(nCount, 0), length);
    return CString(m_pszData + length - nCount, nCount);
}

int CString::Find(wchar_t ch, int iStart) const {
    if (iStart < 0 || iStart >= GetLength())
        return -1;
    const wchar_t* hit = wcschr(m_pszData + iStart, ch);
    return (hit && ch != L'\0') ? static_cast<int>(hit - m_pszData) : -1;
}

int CString::Find(LPCWSTR pszSub, int iStart) const {
    if (!pszSub || iStart < 0 || iStart > GetLength())
        return -1;
    // The empty string is found where the search starts (msvcrt's wcsstr
    // finds it nowhere in an empty string).
    if (!*pszSub)
        return iStart;
    const wchar_t* hit = wcsstr(m_pszData + iStart, pszSub);
    return hit ? static_cast<int>(hit - m_pszData) : -1;
}

int CString::ReverseFind(wchar_t ch) const {
    if (ch == L'\0')
        return -1;
    const wchar_t* hit = wcsrchr(m_pszData, ch);
    return hit ? static_cast<int>(hit - m_pszData) : -1;
}

int CString::FindOneOf(LPCWSTR pszCharSet) const {
    if (!pszCharSet)
        return -1;
    const size_t at = wcscspn(m_pszData, pszCharSet);
    return m_pszData[at] ? static_cast<int>(at) : -1;
}

int CString::Replace(wchar_t chOld, wchar_t chNew) {
    int count = 0;
    const int length = GetLength();
    for (int i = 0; i < length; ++i) {
        if (m_pszData[i] == chOld) {
            m_pszData[i] = chNew;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCWSTR pszOld, LPCWSTR pszNew) {
    const int oldLength = SafeLength(pszOld);
    if (oldLength == 0)
        return 0;
    const int newLength = SafeLength(pszNew);
    CString result;
    int count = 0;
    const wchar_t* from = m_pszData;
    while (const wchar_t* hit = wcsstr(from, pszOld)) {
        result.Append(from, static_cast<int>(hit - from));
        result.Append(pszNew, newLength);
        from = hit + oldLength;
        ++count;
    }
    if (count == 0)
        return 0;
    result.Append(from, static_cast<int>(m_pszData + GetLength() - from));
    *this = std::move(result);
    return count;
}

int CString::Remove(wchar_t ch) {
    const int length = GetLength();
    int kept = 0;
    for (int i = 0; i < length; ++i) {
        if (m_pszData[i] != ch)
            m_pszData[kept++] = m_pszData[i];
    }
    if (kept != length)
        SetLength(kept);
    return length - kept;
}

int CString::Insert(int iIndex, wchar_t ch) {
    const wchar_t text[2] = {ch, L'\0'};
    return Insert(iIndex, text);
}

int CString::Insert(int iIndex, LPCWSTR psz) {
    const int length = GetLength();
    iIndex = std::min(std::max(iIndex, 0), length);
    const int insertLength = SafeLength(psz);
    if (insertLength > 0) {
        CString result(m_pszData, iIndex);
        result.Append(psz, insertLength);
        result.Append(m_pszData + iIndex, length - iIndex);
        *this = std::move(result);
    }
    return GetLength();
}

int CString::Delete(int iIndex, int nCount) {
    const int length = GetLength();
    ClampRange(length, iIndex, nCount);
    if (nCount > 0) {
        wmemmove(m_pszData + iIndex, m_pszData + iIndex + nCount, length - iIndex - nCount);
        SetLength(length - nCount);
    }
    return GetLength();
}

CString& CString::MakeUpper() {
    if (GetLength() > 0)
        CharUpperBuffW(m_pszData, GetLength());
    return *this;
}

CString& CString::MakeLower() {
    if (GetLength() > 0)
        CharLowerBuffW(m_pszData, GetLength());
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_pszData, m_pszData + GetLength());
    return *this;
}

CString& CString::Trim() {
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft() {
    int skip = 0;
    while (skip < GetLength() && iswspace(m_pszData[skip]))
        ++skip;
    return *this = Mid(skip);
}

CString& CString::TrimRight() {
    int keep = GetLength();
    while (keep > 0 && iswspace(m_pszData[keep - 1]))
        --keep;
    if (keep != GetLength())
        SetLength(keep);
    return *this;
}

CString& CString::Trim(wchar_t ch) {
    return TrimRight(ch).TrimLeft(ch);
}

CString& CString::TrimLeft(wchar_t ch) {
    int skip = 0;
    while (skip < GetLength() && m_pszData[skip] == ch)
        ++skip;
    return *this = Mid(skip);
}

CString& CString::TrimRight(wchar_t ch) {
    int keep = GetLength();
    while (keep > 0 && m_pszData[keep - 1] == ch)
        --keep;
    if (keep != GetLength())
        SetLength(keep);
    return *this;
}

void CString::Format(LPCWSTR pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::FormatV(LPCWSTR pszFormat, va_list args) {
    if (!pszFormat) {
        Empty();
        return;
    }
    // The arguments may point into this string, so format into a new one.
    va_list counting;
    va_copy(counting, args);
    const int length = _vscwprintf(pszFormat, counting);
    va_end(counting);
    CString result;
    if (length > 0) {
        LPWSTR buffer = result.GetBuffer(length);
        _vsnwprintf(buffer, static_cast<size_t>(length) + 1, pszFormat, args);
        result.ReleaseBuffer(length);
    }
    *this = std::move(result);
}

void CString::AppendFormat(LPCWSTR pszFormat, ...) {
    CString tail;
    va_list args;
    va_start(args, pszFormat);
    tail.FormatV(pszFormat, args);
    va_end(args);
    *this += tail;
}

BOOL CString::LoadString(UINT nID) {
    // With a zero length LoadStringW hands out a read-only pointer to the
    // resource text, which is not terminated.
    const wchar_t* text = nullptr;
    const int length =
        ::LoadStringW(AfxGetResourceHandle(), nID, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || !text) {
        Empty();
        return FALSE;
    }
    Assign(text, length);
    return TRUE;
}

LPWSTR CString::GetBuffer() {
    return GetBuffer(0);
}

LPWSTR CString::GetBuffer(int nMinBufferLength) {
    Reserve(std::max(nMinBufferLength, std::max(GetLength(), 1)));
    return m_pszData;
}

LPWSTR CString::GetBufferSetLength(int nLength) {
    nLength = std::max(nLength, 0);
    GetBuffer(nLength);
    SetLength(nLength);
    return m_pszData;
}

void CString::ReleaseBuffer(int nNewLength) {
    Header* header = GetHeader();
    if (header->capacity == 0)
        return;
    if (nNewLength < 0)
        nNewLength = static_cast<int>(wcsnlen(m_pszData, header->capacity));
    SetLength(std::min(nNewLength, header->capacity));
}

CString::Header* CString::GetHeader() const {
    return reinterpret_cast<Header*>(m_pszData) - 1;
}

void CString::Assign(LPCWSTR pch, int nLength) {
    if (nLength <= 0) {
        Empty();
        return;
    }
    // The source may lie inside this string; copy before releasing it.
    CString copy;
    copy.Reserve(nLength);
    wmemcpy(copy.m_pszData, pch, nLength);
    copy.SetLength(nLength);
    *this = std::move(copy);
}

void CString::Append(LPCWSTR pch, int nLength) {
    if (nLength <= 0)
        return;
    const int length = GetLength();
    if (length + nLength > GetHeader()->capacity) {
        // Reserve may move the text that pch points into.
        CString joined;
        joined.Reserve(std::max(length + nLength, length * 2));
        wmemcpy(joined.m_pszData, m_pszData, length);
        wmemcpy(joined.m_pszData + length, pch, nLength);
        joined.SetLength(length + nLength);
        *this = std::move(joined);
        return;
    }
    wmemmove(m_pszData + length, pch, nLength);
    SetLength(length + nLength);
}

void CString::Reserve(int nCapacity) {
    Header* old = GetHeader();
    if (nCapacity <= old->capacity)
        return;
    const size_t bytes = sizeof(Header) + (static_cast<size_t>(nCapacity) + 1) * sizeof(wchar_t);
    auto* header = static_cast<Header*>(std::malloc(bytes));
    if (!header)
        throw std::bad_alloc();
    header->length = old->length;
    header->capacity = nCapacity;
    auto* data = reinterpret_cast<LPWSTR>(header + 1);
    wmemcpy(data, m_pszData, old->length + 1);
    Release();
    m_pszData = data;
}

void CString::SetLength(int nLength) {
    Header* header = GetHeader();
    if (header->capacity == 0)
        return;
    header->length = nLength;
    m_pszData[nLength] = L'\0';
}

void CString::Release() {
    if (m_pszData != NilData())
        std::free(GetHeader());
    m_pszData = NilData();
}

CString operator+(const CString& a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, LPCWSTR b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(LPCWSTR a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, wchar_t b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(wchar_t a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}
