// The subtitle texts handed to the owner with their notice. Each text is
// released by a message the dialog posts to itself right after the notice:
// both wait in the queue of the one thread that runs the owner and the
// dialog, so the owner has handled the notice before the release arrives.
#pragma once

#include <cstddef>
#include <deque>

namespace avplay {

class SubtitleTexts {
  public:
    SubtitleTexts() = default;
    ~SubtitleTexts();
    SubtitleTexts(const SubtitleTexts&) = delete;
    SubtitleTexts& operator=(const SubtitleTexts&) = delete;

    // Takes a task-allocator text.
    void Hold(wchar_t* text);
    void ReleaseOldest();
    void ReleaseAll();
    size_t Count() const { return m_texts.size(); }

  private:
    std::deque<wchar_t*> m_texts;
};

} // namespace avplay
