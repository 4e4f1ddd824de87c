// Buttons and image items set up from their layout rows (ui/element_rows.h).
// Visibility, the disabled flag and the current state are the program's.
#pragma once

#include "ui/button.h"
#include "ui/element_rows.h"
#include "ui/image_item.h"

#include <afxwin.h>

// Places the button, gives it its states' images and its disabled image,
// and the key colour when the row is transparent.
void BuildButton(CUL2DButton& button, const CUL2DButtonRow& row, COLORREF key);
// Shows the button's label over its whole drawing, in one style whether
// normal, pressed or selected. The button is placed first.
void ShowPlainLabel(CUL2DButton& button, UINT format, bool bold, int height, COLORREF colour);
// Places the item and gives it its image, its frame count and the key
// colour when the row is transparent.
void BuildImageItem(CUL2DImageItem& item, const CUL2DItemRow& row, COLORREF key);
