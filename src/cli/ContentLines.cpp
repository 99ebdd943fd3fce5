#include "cli/ContentLines.h"

namespace quillo {

void ContentLines::appendFolded(QByteArray& out, QByteArrayView line) {
    qsizetype start = 0;
    qsizetype room = kMaxOctets;
    while (line.size() - start > room) {
        qsizetype cut = start + room;
        // Back up to the start of a UTF-8 character: continuation bytes are 10xxxxxx.
        while (cut > start && (quint8(line[cut]) & 0xC0) == 0x80)
            --cut;
        if (cut == start) // not UTF-8 at all: cut where the room ends
            cut = start + room;
        out.append(line.sliced(start, cut - start)).append("\r\n ");
        start = cut;
        room = kMaxOctets - 1; // a continuation line begins with the blank
    }
    out.append(line.sliced(start)).append("\r\n");
}

void ContentLines::appendRefolded(QByteArray& out, QByteArrayView text) {
    // Unfolded first, as a reader would: a fold may have landed between a line's CR and its LF.
    QByteArray copy;
    QByteArrayView unfolded = text;
    if (text.contains(QByteArrayView("\r\n "))) {
        copy = text.toByteArray().replace("\r\n ", "");
        unfolded = copy;
    }
    qsizetype start = 0;
    while (start < unfolded.size()) {
        qsizetype end = unfolded.indexOf("\r\n", start);
        if (end < 0)
            end = unfolded.size(); // a last line without its end
        appendFolded(out, unfolded.sliced(start, end - start));
        start = end + 2;
    }
}

} // namespace quillo
