#include "bitmap_list.h"

const char* StateSuffix(State state) {
    switch (state) {
    case State::Normal:
        return "_nor";
    case State::Pressed:
        return "_press";
    case State::Selected:
        return "_sel";
    case State::Disabled:
        return "_dis";
    case State::Plain:
        break;
    }
    return "";
}

BitmapList& BitmapList::Background(const std::string& path, int w, int h,
                                   const std::string& title) {
    m_descs.push_back({path, w, h, Look::Background, State::Plain, false, title, {}, 1});
    return *this;
}

BitmapList& BitmapList::Buttons(const std::string& stem, std::initializer_list<State> states, int w,
                                int h, const std::string& label, const std::string& symbol,
                                bool keyed) {
    for (State state : states)
        Button(stem + StateSuffix(state) + ".bmp", state, w, h, label, symbol, keyed);
    return *this;
}

BitmapList& BitmapList::Button(const std::string& path, State state, int w, int h,
                               const std::string& label, const std::string& symbol, bool keyed) {
    m_descs.push_back({path, w, h, Look::Button, state, keyed, label, symbol, 1});
    return *this;
}

BitmapList& BitmapList::Icon(const std::string& path, int w, int h, const std::string& label,
                             bool keyed) {
    m_descs.push_back({path, w, h, Look::Icon, State::Plain, keyed, label, {}, 1});
    return *this;
}

BitmapList& BitmapList::Strip(const std::string& path, int frames, int frameWidth, int h,
                              const std::string& labels, bool keyed, int badgeWidth) {
    m_descs.push_back(
        {path, frames * frameWidth, h, Look::Strip, State::Plain, keyed, labels, {}, frames});
    m_descs.back().badgeWidth = badgeWidth;
    return *this;
}

BitmapList& BitmapList::Bar(const std::string& path, int w, int h, State state, bool keyed) {
    m_descs.push_back({path, w, h, Look::Bar, state, keyed, {}, {}, 1});
    return *this;
}

BitmapList& BitmapList::Panel(const std::string& path, int w, int h, const std::string& label) {
    m_descs.push_back({path, w, h, Look::Panel, State::Plain, false, label, {}, 1});
    return *this;
}

BitmapList& BitmapList::Card(const std::string& path, int w, int h, const std::string& label,
                             const std::string& symbol, int rowStart, int rowPitch) {
    BitmapDescription desc{path, w, h, Look::Card, State::Plain, false, label, symbol, 1};
    desc.rowStart = rowStart;
    desc.rowPitch = rowPitch;
    m_descs.push_back(desc);
    return *this;
}

BitmapList& BitmapList::Folder(const std::string& path, int w, int h) {
    m_descs.push_back({path, w, h, Look::Folder, State::Plain, true, {}, {}, 1});
    return *this;
}

BitmapList& BitmapList::Ball(const std::string& path, int w, int h) {
    m_descs.push_back({path, w, h, Look::Ball, State::Plain, true, {}, {}, 1});
    return *this;
}

BitmapList& BitmapList::Cards(std::vector<Rect> cards) {
    if (!m_descs.empty())
        m_descs.back().cards = std::move(cards);
    return *this;
}

BitmapList& BitmapList::Captions(std::vector<Caption> captions) {
    if (!m_descs.empty())
        m_descs.back().captions = std::move(captions);
    return *this;
}

BitmapList& BitmapList::Custom(const std::string& path, int w, int h, CustomPainter paint,
                               bool keyed, int frames) {
    BitmapDescription desc{path, w, h, Look::Custom, State::Plain, keyed, {}, {}, frames};
    desc.paint = paint;
    m_descs.push_back(desc);
    return *this;
}
