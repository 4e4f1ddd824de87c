#include "command_buffer.h"

#include <cstdio>
#include <new>

namespace avplay {

CommandBuffer::CommandBuffer() : m_nCapacity(kInPlaceUnits), m_pText(m_inPlace) {
    m_inPlace[0] = 0;
}

CommandBuffer::~CommandBuffer() {
    FreeHeap();
}

void CommandBuffer::FreeHeap() {
    if (OnHeap())
        delete[] m_pText;
    m_pText = m_inPlace;
    m_nCapacity = kInPlaceUnits;
}

HRESULT CommandBuffer::Format(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    const HRESULT hr = FormatV(format, args);
    va_end(args);
    return hr;
}

HRESULT CommandBuffer::FormatV(const wchar_t* format, va_list args) {
    va_list sizing;
    va_copy(sizing, args);
    const int length = _vscwprintf(format, sizing);
    va_end(sizing);
    if (length < 0)
        return E_INVALIDARG;
    FreeHeap();
    if (length + 1 > kInPlaceUnits) {
        wchar_t* heap = new (std::nothrow) wchar_t[length + 1];
        if (heap == nullptr)
            return E_OUTOFMEMORY;
        m_pText = heap;
        m_nCapacity = length + 1;
    }
    if (vswprintf_s(m_pText, m_nCapacity, format, args) < 0)
        return E_INVALIDARG;
    return S_OK;
}

} // namespace avplay
