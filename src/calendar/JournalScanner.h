#pragma once

#include "calendar/JournalBlockState.h"
#include "calendar/JournalLine.h"
#include "calendar/LineBlockReader.h"

#include <QtGlobal>

#include <functional>
#include <vector>

class QIODevice;

namespace quillo {

// Reads the journal `apcal.dat` line by line as `day,slot,"text"`; a text without quotes (as a
// person editing the file writes it) runs to the line end. A byte-order mark before the first line
// is skipped; a line longer than LineBlockReader::kMaxLine is malformed. Nothing is copied or decoded:
// most lines of a scan belong to other days and only need to be told apart from broken ones, which
// the masks of JournalBlockState do 64 bytes at a time.
class JournalScanner {
public:
    using Kernel = JournalKernel;

    explicit JournalScanner(QIODevice& file);

    // From now on only lines that may be of the days [first, first + count), and every line that
    // is not a record in the written form, are handed out; sound records of other days are passed
    // over unseen. Without this call every line is handed out.
    void onlyDays(int first, int count);
    // The next line; false at the end of the file or when it could not be read further.
    bool next(JournalLine& line);
    bool failed() const { return reader_.failed(); }

    // What nextUnsorted sorted out on its own.
    struct Sorted {
        qint64 kept = 0;
        qint64 dropped = 0;
    };
    // Like next(), for rewriting the journal without the days before `from`: a record already in
    // the written form with its CR LF (or a bare LF, which keep gets as CR LF) is not handed out;
    // of a day before `from` it is counted as dropped, otherwise as kept and given to keep as it
    // stands, lines that follow each other in one piece. Every other line is handed out. Stops,
    // returning false, when keep returns false.
    bool nextUnsorted(JournalLine& line, int from, const std::function<bool(QByteArrayView)>& keep,
                      Sorted& sorted);

    // The kernels this build and processor can scan with, and the fastest of them, which scans
    // unless useKernel (for testing each of them) chose another. A kernel not in the list is
    // taken as the best.
    static std::vector<Kernel> kernels();
    static Kernel best();
    static void useKernel(Kernel kernel);

private:
    template <bool kSort>
    bool nextLine(JournalLine& line, int from, const std::function<bool(QByteArrayView)>* keep,
                  Sorted* sorted);
    void read(const char* start, const char* lineFeed, const char* end, int quotes, JournalLine& line) const;

    LineBlockReader reader_;
    JournalBlockState blocks_;
    JournalBlockState::Scan scan_;
    int nextFound_ = 0; // the next of blocks_.lines to hand out
    bool inRun_ = false;
    bool atStart_ = true;
};

} // namespace quillo
