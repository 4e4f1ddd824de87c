// The COM declarations the readers include (the task allocator is in windows.h).
#pragma once

#include <unknwn.h>
