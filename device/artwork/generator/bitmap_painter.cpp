#include "bitmap_painter.h"

#include "palette.h"

#include <algorithm>
#include <vector>

namespace {

struct KeyColours {
    Rgb face, edge, text;
    int edgeWidth;
};

KeyColours ColoursFor(State state) {
    switch (state) {
    case State::Pressed:
        return {palette::kPressed, palette::kPressedEdge, palette::kText, 2};
    case State::Selected:
        return {palette::kSelected, palette::kSelectedEdge, palette::kText, 3};
    case State::Disabled:
        return {palette::kDisabled, palette::kDisabledEdge, palette::kTextDisabled, 1};
    case State::Normal:
    case State::Plain:
        break;
    }
    return {palette::kKey, palette::kKeyEdge, palette::kText, 1};
}

std::vector<std::string> SplitLabels(const std::string& labels) {
    std::vector<std::string> out(1);
    for (char c : labels) {
        if (c == '|')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

Rect Inset(Rect r, int by) {
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

// A key face with its edge: the edge colour fills the rounded shape and
// the face is drawn inside it.
void PaintKey(Canvas& c, Rect r, int radius, const KeyColours& k) {
    c.FillRoundRect(r, radius, k.edge);
    c.FillRoundRect(Inset(r, k.edgeWidth), std::max(1, radius - k.edgeWidth), k.face);
}

void PaintLabel(Canvas& c, TextPainter& text, const std::string& label, Rect box, int height,
                Rgb colour) {
    if (label.empty() || box.w <= 0 || box.h <= 0)
        return;
    const int fitted = text.FitHeight(label, std::min(height, box.h), box.w);
    text.DrawCentred(c, label, fitted, box, colour);
}

void PaintBackground(Canvas& c, const BitmapDescription& s, TextPainter& text) {
    const int band = std::clamp(s.height / 9, 20, 56);
    c.FillVerticalGradient({0, 0, s.width, s.height}, palette::kScreen, palette::kScreenDeep);
    c.FillRect({0, band, s.width, s.height - band}, palette::kScreen);
    c.FillVerticalGradient({0, 0, s.width, band}, palette::kBand, palette::kScreen);
    c.FillRect({0, band - 1, s.width, 1}, palette::kPanelEdge);
    c.FillRect({0, band - 1, std::min(s.width, 120), 1}, palette::kAccent);
    const int height = band * 5 / 10;
    const int width = text.Measure(s.label, height);
    PaintLabel(c, text, s.label, {band / 2, 0, std::min(width + 2, s.width - band), band}, height,
               palette::kTextSoft);
    for (const Rect& card : s.cards) {
        c.FillRoundRect(card, 8, palette::kCardEdge);
        c.FillRoundRect(Inset(card, 1), 7, palette::kCard);
    }
    for (const Caption& caption : s.captions) {
        const bool onCard = std::any_of(s.cards.begin(), s.cards.end(), [&](const Rect& card) {
            return Contains(card, caption.box);
        });
        PaintLabel(c, text, caption.text, caption.box, caption.box.h * 6 / 10,
                   onCard ? palette::kScreen : palette::kText);
    }
}

void PaintCard(Canvas& c, const BitmapDescription& s, TextPainter& text) {
    c.FillRect({0, 0, s.width, s.height}, palette::kCardEdge);
    c.FillRect(Inset({0, 0, s.width, s.height}, 1), palette::kCard);
    if (s.rowPitch > 0) {
        for (int y = s.rowStart; y < s.height - 1; y += s.rowPitch)
            if (y > 0)
                c.FillRect({8, y, s.width - 16, 1}, palette::kCardLine);
    }
    if (!s.symbol.empty()) {
        const int symbolHeight = s.height * 4 / 10;
        PaintLabel(c, text, s.symbol, {0, s.height / 10, s.width, symbolHeight * 3 / 2},
                   symbolHeight, palette::kCardMark);
        PaintLabel(c, text, s.label, {4, s.height * 68 / 100, s.width - 8, s.height * 22 / 100},
                   std::clamp(s.height / 9, kSmallestReadableText, 22), palette::kCardMark);
    } else if (s.rowPitch == 0) {
        PaintLabel(c, text, s.label, Inset({0, 0, s.width, s.height}, 4),
                   std::clamp(s.height / 4, kSmallestReadableText, 24), palette::kCardMark);
    }
}

// A folder: a tab on the left of the top edge and the body below it.
void PaintFolder(Canvas& c, const BitmapDescription& s) {
    const int tabHeight = std::max(2, s.height / 4);
    c.FillRoundRect({1, 0, s.width * 2 / 5, tabHeight + 2}, 1, palette::kFolder);
    c.FillRoundRect({0, tabHeight, s.width, s.height - tabHeight}, 2, palette::kFolder);
}

void PaintBall(Canvas& c, const BitmapDescription& s) {
    const double r = std::min(s.width, s.height) / 2.0;
    c.FillCircle(s.width / 2.0, s.height / 2.0, r, palette::kPressedEdge);
    c.FillCircle(s.width / 2.0, s.height / 2.0, r - 2.0, palette::kText);
}

void PaintButton(Canvas& c, const BitmapDescription& s, TextPainter& text) {
    const KeyColours k = ColoursFor(s.state);
    const int radius = std::clamp(std::min(s.width, s.height) / 8, 3, 16);
    PaintKey(c, {0, 0, s.width, s.height}, radius, k);
    // A pressed key's content moves down a pixel, as if pushed.
    const int push = s.state == State::Pressed ? 1 : 0;
    const Rect inner = Inset({push, push, s.width, s.height}, k.edgeWidth + 2);
    const Rgb symbolColour = s.state == State::Disabled ? palette::kTextDisabled
                             : s.state == State::Normal ? palette::kAccent
                                                        : palette::kText;
    if (!s.symbol.empty() && s.label.empty()) {
        // A pictogram key of any size (the AV input's 52x52 close key): the
        // symbol alone fills the middle of the face.
        PaintLabel(c, text, s.symbol, inner, s.height, symbolColour);
    } else if (!s.symbol.empty() && s.height >= 60) {
        const int symbolHeight = s.height * 36 / 100;
        PaintLabel(c, text, s.symbol,
                   {inner.x, inner.y + s.height / 10, inner.w, symbolHeight * 3 / 2}, symbolHeight,
                   symbolColour);
        const int labelTop = s.height * 64 / 100;
        PaintLabel(c, text, s.label, {inner.x, labelTop, inner.w, inner.y + inner.h - labelTop},
                   std::min(17, s.height / 6), k.text);
    } else {
        PaintLabel(c, text, s.label, inner, std::clamp(s.height * 4 / 10, 10, 22), k.text);
    }
}

void PaintIcon(Canvas& c, const BitmapDescription& s, TextPainter& text) {
    const double r = std::min(s.width, s.height) / 2.0 - 1.0;
    const double cx = s.width / 2.0, cy = s.height / 2.0;
    c.FillCircle(cx, cy, r, palette::kKeyEdge);
    c.FillCircle(cx, cy, r - 1.5, palette::kKey);
    const int side = static_cast<int>(r * 1.5);
    PaintLabel(c, text, s.label, {int(cx) - side / 2, int(cy) - side / 2, side, side},
               std::max(kSmallestReadableText, side / 2), palette::kText);
}

// Frame 0 of a strip is its "off" look; the others each get their own hue.
KeyColours FrameColours(int frame) {
    static const Rgb kFaces[] = {
        palette::kDisabled,    palette::kPressed,     Rgb{0x6A, 0x52, 0x20}, Rgb{0x2E, 0x5E, 0x3E},
        Rgb{0x4E, 0x3C, 0x6A}, Rgb{0x6A, 0x34, 0x3C}, Rgb{0x2C, 0x4E, 0x72}};
    const Rgb face = kFaces[frame % (sizeof kFaces / sizeof kFaces[0])];
    return {face, Mix(face, palette::kText, 0.35), frame == 0 ? palette::kTextSoft : palette::kText,
            1};
}

void PaintStrip(Canvas& c, const BitmapDescription& s, TextPainter& text) {
    const int frameWidth = s.width / s.frames;
    const int badge = s.badgeWidth > 0 ? std::min(s.badgeWidth, frameWidth) : frameWidth;
    const std::vector<std::string> labels = SplitLabels(s.label);
    for (int f = 0; f < s.frames; ++f) {
        const Rect r{f * frameWidth, 0, badge, s.height};
        const KeyColours k = FrameColours(f);
        PaintKey(c, Inset(r, 1), std::clamp(std::min(r.w, r.h) / 5, 2, 8), k);
        const std::string label = f < int(labels.size()) ? labels[f] : std::to_string(f);
        PaintLabel(c, text, label, Inset(r, 3), std::max(kSmallestReadableText, r.h * 6 / 10),
                   k.text);
    }
}

void PaintBar(Canvas& c, const BitmapDescription& s) {
    const Rgb colour = s.state == State::Selected ? palette::kAccent : palette::kPanelEdge;
    c.FillRoundRect({0, 0, s.width, s.height}, s.height / 2, colour);
}

void PaintPanel(Canvas& c, const BitmapDescription& s, TextPainter& text) {
    c.FillRect({0, 0, s.width, s.height}, palette::kPanelEdge);
    c.FillRect(Inset({0, 0, s.width, s.height}, 1), palette::kPanel);
    // The name sits small in the lower right corner, where list rows rarely
    // reach, so a screenshot still tells which panel it is.
    const int height = std::clamp(s.height / 12, kSmallestReadableText, 14);
    const int width = std::min(text.Measure(s.label, height) + 4, s.width - 4);
    PaintLabel(c, text, s.label,
               {s.width - width - 4, s.height - height * 3 / 2 - 2, width, height * 3 / 2}, height,
               palette::kKeyEdge);
}

} // namespace

Canvas PaintBitmap(const BitmapDescription& desc, TextPainter& text) {
    Canvas canvas(desc.width, desc.height, desc.keyed ? kTransparentKey : palette::kScreen);
    switch (desc.look) {
    case Look::Background:
        PaintBackground(canvas, desc, text);
        break;
    case Look::Button:
        PaintButton(canvas, desc, text);
        break;
    case Look::Icon:
        PaintIcon(canvas, desc, text);
        break;
    case Look::Strip:
        PaintStrip(canvas, desc, text);
        break;
    case Look::Bar:
        PaintBar(canvas, desc);
        break;
    case Look::Panel:
        PaintPanel(canvas, desc, text);
        break;
    case Look::Card:
        PaintCard(canvas, desc, text);
        break;
    case Look::Folder:
        PaintFolder(canvas, desc);
        break;
    case Look::Ball:
        PaintBall(canvas, desc);
        break;
    case Look::Custom:
        if (desc.paint)
            desc.paint(canvas, text, desc);
        break;
    }
    return canvas;
}
