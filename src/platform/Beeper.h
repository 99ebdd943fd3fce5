#pragma once

namespace quillo {

// The system's default sound.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

} // namespace quillo
