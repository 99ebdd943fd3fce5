#pragma once

#include "platform/RandomSource.h"

#include <QRandomGenerator>

namespace quillo {

// Seeded from the system timer at construction, so every run gives other numbers.
class TimerSeededRandom : public RandomSource {
public:
    TimerSeededRandom();
    double unit() override { return generator_.generateDouble(); }
    int bounded(int upper) override { return upper > 0 ? int(generator_.bounded(upper)) : 0; }

private:
    QRandomGenerator generator_;
};

} // namespace quillo
