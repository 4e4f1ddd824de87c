// CommandBuffer: the text of one engine command. Up to 256 UTF-16 units
// live in place; a longer command gets a heap buffer for the whole text,
// freed with the buffer.
#pragma once

#include <windows.h>

#include <cstdarg>

namespace avplay {

class CommandBuffer {
  public:
    static constexpr int kInPlaceUnits = 256;

    CommandBuffer();
    ~CommandBuffer();
    CommandBuffer(const CommandBuffer&) = delete;
    CommandBuffer& operator=(const CommandBuffer&) = delete;

    // Formats the whole text; E_OUTOFMEMORY when a heap buffer is needed
    // and cannot be had, E_INVALIDARG for a format that cannot be sized.
    HRESULT Format(const wchar_t* format, ...);
    HRESULT FormatV(const wchar_t* format, va_list args);

    const wchar_t* Text() const { return m_pText; }
    int Capacity() const { return m_nCapacity; }
    bool OnHeap() const { return m_pText != m_inPlace; }

  private:
    void FreeHeap();

    int m_nCapacity;
    wchar_t m_inPlace[kInPlaceUnits];
    wchar_t* m_pText;
};

} // namespace avplay
