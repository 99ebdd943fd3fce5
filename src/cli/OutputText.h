#pragma once

#include <QString>

namespace quillo {

// A stored text made fit for one line of a terminal: line breaks (a note's) and other control
// characters become blanks, so no text can end its line early or send the terminal a command.
class OutputText {
public:
    static QString oneLine(const QString& text);
};

} // namespace quillo
