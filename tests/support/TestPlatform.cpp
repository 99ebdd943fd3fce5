/*
 * Points the platform at this object's doubles and, before they are destroyed, back at previous_.
 */
#include "support/TestPlatform.h"

namespace quillo::test {

TestPlatform::TestPlatform() {
    previous_ = installPlatform({&dialogs, &clock, &printer, &programs, &beeper, &clipboard, &random});
}

TestPlatform::~TestPlatform() {
    installPlatform(previous_);
}

} // namespace quillo::test
