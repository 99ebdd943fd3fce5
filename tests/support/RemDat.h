#pragma once

#include "support/FixtureLines.h"

#include <QStringList>

namespace quillo::test {

// A rem.dat: the notes in index order, each between double quotes on its own entry, a line break
// inside a note written as CR LF; padded with empty entries to 16.
//     RemDat().note("Call Bob, then\nAnn").note("Milk")
// entries(n) writes exactly n entries instead, for a damaged file (15 or 17).
class RemDat {
public:
    RemDat& note(const QString& text) {
        notes_ << text;
        return *this;
    }
    RemDat& notes(const QStringList& texts) {
        notes_ << texts;
        return *this;
    }
    RemDat& entries(int count) {
        entries_ = count;
        return *this;
    }

    QByteArray bytes() const {
        FixtureLines lines;
        for (int i = 0; i < entries_; ++i)
            lines.text(QString(notes_.value(i)).replace(QLatin1String("\n"), QLatin1String("\r\n"))).end();
        return lines.bytes();
    }
    operator QByteArray() const { return bytes(); }

private:
    QStringList notes_;
    int entries_ = 16;
};

} // namespace quillo::test
