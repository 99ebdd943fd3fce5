/*
 * Installs the member services on construction and puts the earlier table back on destruction.
 */
#include "platform/QtPlatform.h"

namespace quillo {

QtPlatform::QtPlatform() {
    previous_ = installPlatform({&dialogs_, &clock_, &printer_, &programs_, &beeper_, &clipboard_, &random_});
}

QtPlatform::~QtPlatform() {
    installPlatform(previous_);
}

} // namespace quillo
