#pragma once

#define IDD_TIMED 100
#define IDD_BUTTONS 102
#define IDD_MISSING 999
