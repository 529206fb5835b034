/*
 * Answers that the program never runs under Wine on non-Windows systems.
 */
#include "wine.h"

namespace stavemere::test {

bool RunsUnderWine() {
    return false;
}

} // namespace stavemere::test
