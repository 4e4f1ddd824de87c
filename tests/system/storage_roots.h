// The storage of the device image taken out and put back as the unit's
// card slot and USB port see it: a storage root's folder moved aside and
// moved back.
#pragma once

#include <windows.h>

#include <string>

namespace system_test {

inline constexpr wchar_t kSdRoot[] = L"D:\\SDMMC DISK";
inline constexpr wchar_t kUsbRoot[] = L"D:\\USB DISK";

// A storage root of the device image taken out: its folder moved aside,
// and moved back when put in again or at the latest when this goes.
class TakenOut {
  public:
    explicit TakenOut(std::wstring root) : m_root(std::move(root)) {
        m_out = MoveFileW(m_root.c_str(), Away(m_root).c_str()) != 0;
    }
    ~TakenOut() { PutBack(); }
    TakenOut(const TakenOut&) = delete;
    TakenOut& operator=(const TakenOut&) = delete;

    bool Out() const { return m_out; }
    bool PutBack() {
        if (m_out && MoveFileW(Away(m_root).c_str(), m_root.c_str()))
            m_out = false;
        return !m_out;
    }

    static std::wstring Away(const std::wstring& root) { return root + L".away"; }

  private:
    std::wstring m_root;
    bool m_out = false;
};

// A root left aside by a run that did not end is put back first.
inline void RestoreRoot(const wchar_t* root) {
    if (GetFileAttributesW(root) == INVALID_FILE_ATTRIBUTES)
        MoveFileW(TakenOut::Away(root).c_str(), root);
}

} // namespace system_test
