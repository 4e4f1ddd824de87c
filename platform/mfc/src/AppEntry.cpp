// The program entry of every MFC program of the system (link with
// -municode). It lives alone in this file, so that test programs with
// their own main() do not pull it in.
#include "mfc/AfxFunctions.h"

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow) {
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
