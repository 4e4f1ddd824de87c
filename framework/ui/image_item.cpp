#include "ui/image_item.h"

#include "ui/image_table.h"

void CUL2DImageItem::Draw(CDC* dc, CUL2DImageTable* table) {
    DrawAt(dc, m_x, m_y, table);
}

void CUL2DImageItem::DrawAt(CDC* dc, int x, int y, CUL2DImageTable* table) {
    if (!m_bVisible || !table)
        return;
    // Transparent mode belongs to the whole table, so it is on only for
    // this one draw.
    if (m_bTransparent)
        table->SetTransparent(TRUE, m_crKey);
    table->DrawFrame(dc, m_bSelector ? m_nAlternativeImage : m_nImage, m_nFrameCount, m_nFrame, x,
                     y, SRCCOPY);
    if (m_bTransparent)
        table->SetTransparent(FALSE, 0);
}
