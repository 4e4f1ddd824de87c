// Resource definitions of MFC programs, for .rc files (windres) and code.
#pragma once

#ifdef RC_INVOKED
#include <winresrc.h>
#else
#include <windows.h>
#endif

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// The standard About command and its neighbour.
#define ID_APP_ABOUT 0xE140
#define ID_APP_EXIT 0xE141
