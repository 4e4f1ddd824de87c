#include "subtitle_texts.h"

#include <objbase.h>

namespace avplay {

SubtitleTexts::~SubtitleTexts() {
    ReleaseAll();
}

void SubtitleTexts::Hold(wchar_t* text) {
    if (text != nullptr)
        m_texts.push_back(text);
}

void SubtitleTexts::ReleaseOldest() {
    if (m_texts.empty())
        return;
    CoTaskMemFree(m_texts.front());
    m_texts.pop_front();
}

void SubtitleTexts::ReleaseAll() {
    while (!m_texts.empty())
        ReleaseOldest();
}

} // namespace avplay
