// Windows' API for the native front end: include this, not <windows.h>. There, TextOut is a
// macro for TextOutW, which would rename the canvas's TextOut wherever both are seen; the wide
// functions are called by their own names instead.
#pragma once

#include <windows.h>

#undef TextOut
