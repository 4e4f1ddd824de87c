// The common base of every element of a UI-library window: a rectangle in
// window pixels and whether it is shown. Elements have no virtual
// operations.
#pragma once

class CUL2DElement {
  public:
    void SetPos(int x, int y) {
        m_x = x;
        m_y = y;
    }
    void SetSize(int w, int h) {
        m_width = w;
        m_height = h;
    }
    void Show() { m_bVisible = true; }
    void Hide() { m_bVisible = false; }
    bool IsVisible() const { return m_bVisible; }
    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

  protected:
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_bVisible = true;
};
