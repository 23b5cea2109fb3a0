#pragma once

// The Windows API, without the macros that would take the names of std::min and std::max.
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>
