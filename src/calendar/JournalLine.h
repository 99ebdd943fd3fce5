#pragma once

#include <QByteArrayView>

namespace quillo {

// One line of the journal as the scanner found it; the views point into the scanner's buffer and
// hold until its next line.
struct JournalLine {
    enum class Kind { Record, Blank, Malformed };

    Kind kind = Kind::Blank;
    int day = 0;
    int slot = 0;
    QByteArrayView text;    // of a record: undecoded
    QByteArrayView content; // of a record: the line without its line end
    // Whether content is already in the written form: no blanks, no leading zeros.
    bool canonical = false;
    // The line as it stood, with its line end if it had one. A line too long to read comes as
    // several Malformed lines, each a piece of it; all but the last have `continues` set.
    QByteArrayView raw;
    bool continues = false;
};

} // namespace quillo
