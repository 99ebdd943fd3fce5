/*
 * Seeds the generator with the low 32 bits of the millisecond clock.
 */
#include "platform/TimerSeededRandom.h"

#include <QDateTime>

namespace quillo {

TimerSeededRandom::TimerSeededRandom()
    : generator_(quint32(QDateTime::currentMSecsSinceEpoch() & 0xffffffffu)) {}

} // namespace quillo
