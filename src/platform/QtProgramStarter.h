#pragma once

#include "platform/CommandTranslator.h"
#include "platform/ProgramStarter.h"

namespace quillo {

// Starts programs detached in the working directory, as program and arguments (no shell). A file
// opener counts as started once it is still running after two seconds or has ended without an
// error; one that cannot start or ends with an error before then did not start the program.
class QtProgramStarter : public ProgramStarter {
public:
    bool start(const QString& commandLine) override;
    CommandTranslator& translator() { return translator_; }

private:
    CommandTranslator translator_;
};

} // namespace quillo
