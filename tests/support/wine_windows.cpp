#include "wine.h"

#include <windows.h>

namespace stavemere::test {

bool RunsUnderWine() {
    // Wine's ntdll exports its own version; Windows's has no such function.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

} // namespace stavemere::test
