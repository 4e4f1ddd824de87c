// Revguide: the parking guide lines over the rear-camera picture, one
// modal dialog for the life of the program.
#include "revguide_dialog.h"

#include "dialog/dialog_program.h"

CDialogProgramApp<CRevguideDlg> theApp;
