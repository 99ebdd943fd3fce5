#pragma once

namespace quillo {

// Random numbers, seeded from the system timer in the real program.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double unit() = 0;          // in [0, 1)
    virtual int bounded(int upper) = 0; // in [0, upper)
};

} // namespace quillo
