// Started by the code page test as the controller starts the unit's
// programs: exits with its ANSI code page when CP_ACP turns the CP949
// bytes of "한글" into those two syllables, else with 0.
#include "code_page_sample.h"

#include <windows.h>

int main() {
    return AnsiSampleIsHangul() ? static_cast<int>(GetACP()) : 0;
}
