/* Stands in for Wintab's header, which Debian's Qt source leaves out (its licence forbids
   changes) and Qt's Windows platform plugin includes for pen tablets. Wine's Wintab header
   (libwine-dev, copied beside this file as wine-wintab.h) declares the same interface; it takes
   its naming macros and calling convention from Wine's own headers, given here. */
#pragma once
#include <windows.h>
#ifndef WINELIB_NAME_AW
#  ifdef UNICODE
#    define WINELIB_NAME_AW(name) name##W
#  else
#    define WINELIB_NAME_AW(name) name##A
#  endif
#  define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif
#ifndef API
#  define API WINAPI
#endif
#include "wine-wintab.h"
