#pragma once

namespace stavemere::test {

// Whether this Windows program runs under Wine rather than on Windows; false on other systems.
// A test leaves out what only Wine gets wrong, and says so.
bool RunsUnderWine();

} // namespace stavemere::test
