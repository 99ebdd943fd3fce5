#pragma once

#include "platform/CommandTranslator.h"
#include "platform/ProgramStarter.h"

namespace quillo {

// Starts programs detached in the working directory, as program and arguments (no shell).
class QtProgramStarter : public ProgramStarter {
public:
    bool start(const QString& commandLine) override;
    CommandTranslator& translator() { return translator_; }

private:
    CommandTranslator translator_;
};

} // namespace quillo
