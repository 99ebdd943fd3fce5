/*
 * Adds an offset, worked out once at construction, to the system time at each reading; it stays 0
 * when the variable is empty or invalid.
 */
#include "platform/SystemClock.h"

#include <QtGlobal>

namespace quillo {

SystemClock::SystemClock() {
    const QString start = qEnvironmentVariable(kStartTimeVariable);
    if (start.isEmpty())
        return;
    const QDateTime startTime = QDateTime::fromString(start, Qt::ISODate);
    if (!startTime.isValid()) {
        qWarning("%s is not a date and time like 2026-12-20T09:00:00: ignored", kStartTimeVariable);
        return;
    }
    // With the system at 10:00 and a start of 09:00 the same day, this is -3600000.
    offsetMs_ = QDateTime::currentDateTime().msecsTo(startTime);
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime().addMSecs(offsetMs_);
}

} // namespace quillo
