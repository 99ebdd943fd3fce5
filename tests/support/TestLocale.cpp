// Compiled into every test: QUILLO_TEST_LOCALE=tr_TR.UTF-8 runs the test in that locale instead of
// the fixed one CTest gives, so a run can show what a user's locale would change.
#include <cstdlib>

namespace {
const bool localeTaken = [] {
    if (const char* locale = std::getenv("QUILLO_TEST_LOCALE"); locale && *locale)
        return setenv("LC_ALL", locale, 1) == 0;
    return false;
}();
} // namespace
