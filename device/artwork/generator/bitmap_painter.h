// Draws one described bitmap in the unit's palette and font.
#pragma once

#include "bitmap_description.h"
#include "canvas.h"
#include "text_painter.h"

Canvas PaintBitmap(const BitmapDescription& desc, TextPainter& text);
