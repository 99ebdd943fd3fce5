#pragma once

#include "platform/Clock.h"

namespace quillo {

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace quillo
