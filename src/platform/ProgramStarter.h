#pragma once

#include <QString>

namespace quillo {

// Starts a program from a command line in a normal window, never through a shell.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // False when the program could not be started.
    virtual bool start(const QString& commandLine) = 0;
};

} // namespace quillo
