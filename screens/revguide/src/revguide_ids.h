#pragma once

// The dialog template, the application icon and the guide-line bitmap.
#define IDD_REVGUIDE_DIALOG 102
#define IDR_MAINFRAME 128
#define IDB_PARKING_LINE 131
