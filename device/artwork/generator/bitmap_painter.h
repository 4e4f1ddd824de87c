// Draws one described bitmap in the unit's palette and font.
#pragma once

#include "bitmap_spec.h"
#include "canvas.h"
#include "text_painter.h"

Canvas PaintBitmap(const BitmapSpec& spec, TextPainter& text);
