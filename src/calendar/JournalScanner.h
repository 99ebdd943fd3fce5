#pragma once

#include "calendar/JournalLine.h"
#include "calendar/LineBlockReader.h"

#include <QtGlobal>

class QIODevice;

namespace quillo {

// Reads the journal `apcal.dat` line by line as `day,slot,"text"`; a text without quotes (as a
// person editing the file writes it) runs to the line end. A byte-order mark before the first line
// is skipped; a line longer than LineBlockReader::kMaxLine is malformed. Nothing is copied or decoded:
// most lines of a scan belong to other days and only need to be told apart from broken ones. The
// line feeds and quotes come from masks of 64 bytes at a time, so where a line starts never waits
// for the reading of the line before it.
class JournalScanner {
public:
    explicit JournalScanner(QIODevice& file);

    // The next line; false at the end of the file or when it could not be read further.
    bool next(JournalLine& line);
    bool failed() const { return reader_.failed(); }

private:
    void read(const char* start, const char* lineFeed, const char* end, int quotes, JournalLine& line) const;

    LineBlockReader reader_;
    const char* base_ = nullptr; // the run of whole lines being scanned
    qsizetype size_ = 0;
    qsizetype window_ = 0; // start of the 64 bytes whose masks are loaded
    bool windowLoaded_ = false;
    quint64 lineFeeds_ = 0; // of the loaded window, those not yet handed out
    quint64 quotes_ = 0;
    const char* lineStart_ = nullptr;
    int lineQuotes_ = 0; // double quotes in the line so far, counted up to 3 a window
    bool atStart_ = true;
};

} // namespace quillo
