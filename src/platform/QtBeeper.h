/*
 * Implements the Beeper interface with Qt's application beep.
 */
#pragma once

#include "platform/Beeper.h"

namespace quillo {

class QtBeeper : public Beeper {
public:
    void beep() override;
};

} // namespace quillo
