// An array shared by every copy of the record that holds it: copying the
// handle copies the pointer and adds a reference, and the array is freed
// with the last copy. The handle is one pointer to the first element (the
// reference count and the length sit in a header before it), so records
// that hold it keep their size and may still be moved byte by byte.
// References are counted atomically: copies may be made and dropped on
// different threads; the elements themselves are not guarded.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

template <class T> class CUL2DSharedArray {
  public:
    CUL2DSharedArray() = default;
    CUL2DSharedArray(const CUL2DSharedArray& other) : m_pData(other.m_pData) { AddRef(); }
    CUL2DSharedArray(CUL2DSharedArray&& other) noexcept : m_pData(other.m_pData) {
        other.m_pData = nullptr;
    }
    ~CUL2DSharedArray() { Release(); }

    CUL2DSharedArray& operator=(const CUL2DSharedArray& other) {
        CUL2DSharedArray copy(other);
        Swap(copy);
        return *this;
    }
    CUL2DSharedArray& operator=(CUL2DSharedArray&& other) noexcept {
        CUL2DSharedArray taken(std::move(other));
        Swap(taken);
        return *this;
    }

    // A new array of n default-constructed elements, held by this handle
    // alone. Empty (null) for n <= 0 and when the memory cannot be had.
    static CUL2DSharedArray Make(int n) {
        CUL2DSharedArray array;
        if (n <= 0 || static_cast<size_t>(n) > (SIZE_MAX - sizeof(Header)) / sizeof(T))
            return array;
        void* block =
            ::operator new(sizeof(Header) + static_cast<size_t>(n) * sizeof(T), std::nothrow);
        if (!block)
            return array;
        Header* header = new (block) Header{{1}, 0};
        T* data = reinterpret_cast<T*>(header + 1);
        // The length counts constructed elements, so a throwing constructor
        // leaves a header that releases exactly those.
        array.m_pData = data;
        for (; header->length < n; ++header->length)
            new (data + header->length) T();
        return array;
    }

    T* Get() const { return m_pData; }
    explicit operator bool() const { return m_pData != nullptr; }
    int GetLength() const { return m_pData ? GetHeader()->length : 0; }
    // Element i, or null when i lies outside the array.
    T* At(int i) const { return i >= 0 && i < GetLength() ? m_pData + i : nullptr; }
    // Unchecked, as through the plain pointer: i must lie inside the array.
    T& operator[](int i) const { return m_pData[i]; }

    bool Shares(const CUL2DSharedArray& other) const { return m_pData && m_pData == other.m_pData; }
    // How many handles hold this array (0 for an empty handle).
    long GetRefCount() const { return m_pData ? GetHeader()->refs.load() : 0; }

    void Swap(CUL2DSharedArray& other) noexcept { std::swap(m_pData, other.m_pData); }

  private:
    struct alignas(8) Header {
        std::atomic<long> refs;
        int length;
    };
    static_assert(alignof(T) <= alignof(Header), "elements start right after the header");

    Header* GetHeader() const { return reinterpret_cast<Header*>(m_pData) - 1; }

    void AddRef() {
        if (m_pData)
            GetHeader()->refs.fetch_add(1, std::memory_order_relaxed);
    }

    void Release() {
        if (!m_pData)
            return;
        Header* header = GetHeader();
        m_pData = nullptr;
        if (header->refs.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return;
        T* data = reinterpret_cast<T*>(header + 1);
        for (int i = header->length; i > 0; --i)
            data[i - 1].~T();
        header->~Header();
        ::operator delete(header);
    }

    T* m_pData = nullptr;
};
