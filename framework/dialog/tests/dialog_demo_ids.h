#pragma once

#define IDD_DIALOG_DEMO 102
