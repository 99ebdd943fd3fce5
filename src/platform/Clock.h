#pragma once

#include <QDateTime>

namespace quillo {

// The current date and time; tests set it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

} // namespace quillo
