#pragma once

#include <QtGlobal>

namespace stavemere::test {

// Under the address sanitizer every step runs several times slower, so the long tests take
// smaller defaults there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool SanitizedBuild = true;
#else
inline constexpr bool SanitizedBuild = false;
#endif
#else
inline constexpr bool SanitizedBuild = false;
#endif

// A whole-number setting from the environment, or the fallback when it is unset or not a
// number.
inline int Setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace stavemere::test
