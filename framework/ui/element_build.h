// Buttons, image items and a list's columns and scroll bar set up from
// their layout rows (ui/element_rows.h). Visibility, the disabled flag and
// the current state are the program's.
#pragma once

#include "ui/button.h"
#include "ui/element_rows.h"
#include "ui/image_item.h"
#include "ui/list_layout.h"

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

// A text column in one font, drawn in `marked` while its row is pressed or
// selected.
void SetListTextColumn(CUL2DListTextColumn& column, const RECT& cell, COLORREF normal,
                       COLORREF marked, const wchar_t* face, int weight, int height, UINT format);
// A column that draws each record's own icon, keyed by the colour.
void SetListIconColumn(CUL2DListIconColumn& column, const RECT& cell, COLORREF key);
void SetListScrollBar(CUL2DListScrollBar& bar, const CUL2DScrollBarRow& row);
